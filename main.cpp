#include "TApplication.h"
#include "TForm1.h"

#include <exception>

// An exception while the main form is made or run is reported, as one from
// an event handler is, and ends the program.
int main(int argc, char *argv[])
{
    TApplication Application(argc, argv);
    try {
        Application.Initialize();
        Application.CreateForm(Form1);
        return Application.Run();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
        return 1;
    }
}
