#include "TApplication.h"

std::string ExceptionText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return exception.what();
    } catch (...) {
        return "Unbekannte Ausnahme";
    }
}
