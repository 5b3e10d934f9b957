#pragma once

// The application object: the message loop, its main form and the report of
// exceptions that escape an event handler, after which the loop goes on.

#include "TForm.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TApplication {
public:
    TApplication(int &argc, char **argv);
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;
    ~TApplication();

    void Initialize();

    // The first form created is the main form; closing it ends Run.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Forms.push_back(std::move(form));
    }

    int Run();

    // Reports an exception in a message box; the program goes on.
    static void HandleException(const std::exception_ptr &error);

private:
    struct Toolkit; // the front-end's own state
    std::unique_ptr<Toolkit> Platform;
    std::vector<std::unique_ptr<TForm>> Forms;
};

// What the report of an exception says: its own text, or "Unbekannte
// Ausnahme" for one that is no std::exception.
std::string ExceptionText(const std::exception_ptr &error);
