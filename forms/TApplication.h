#pragma once

// The application object: the event loop, its main form and the report of
// exceptions that escape an event handler, after which the loop goes on.

#include "FontConfiguration.h"
#include "TForm.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <vector>

class TApplication {
public:
    TApplication(int &argc, char **argv);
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
    class EventLoop final : public QApplication {
    public:
        using QApplication::QApplication;
        bool notify(QObject *receiver, QEvent *event) override;
    };

    FontConfigurationLoad FontConfiguration;   // before the display connection
    EventLoop Loop;
    std::vector<std::unique_ptr<TForm>> Forms;
};
