#pragma once

// Starts the window as the program does, without running its event loop,
// and runs one Qt Test class against it.

#include "TApplication.h"
#include "TForm1.h"

#include <QTest>

#define WINDOW_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TApplication Application(argc, argv);                                                                          \
        Application.Initialize();                                                                                      \
        Application.CreateForm(Form1);                                                                                 \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
