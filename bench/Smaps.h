#pragma once

// One field of a process's memory totals, in kB, from /proc/PID/smaps_rollup
// ("self" for this process); -1 where it cannot be read.

#include <fstream>
#include <string>

inline long SmapsField(const std::string &process, const std::string &field)
{
    std::ifstream smaps("/proc/" + process + "/smaps_rollup");
    std::string name;
    std::getline(smaps, name);   // the address range of the rollup
    long value = 0;
    std::string unit;
    while (smaps >> name >> value >> unit)
        if (name == field + ":")
            return value;
    return -1;
}
