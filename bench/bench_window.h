#pragma once
// The one main window of a benchmark program: made on first use with its paint box at the size
// asked for and the clock fixed at 21:30, and closed by CloseBenchWindow, which the program's
// `finish` step calls while the application still exists (a window left to the static
// destructors would outlive the application and crash the exit).

#include "app/main_window.h"

#include <QApplication>

#include <cstdio>
#include <memory>

inline std::unique_ptr<MainWindow>& BenchWindowHolder()
{
    static std::unique_ptr<MainWindow> window;
    return window;
}

// The window; `sidePanel` opens the side panel first, so that the window may be narrower.
// Later calls give the same window whatever they ask for.
inline MainWindow& BenchWindow(int width, int height, bool sidePanel)
{
    std::unique_ptr<MainWindow>& window = BenchWindowHolder();
    if (!window) {
        window = std::make_unique<MainWindow>();
        window->show();
        if (sidePanel)
            window->toggleSidePanel();
        QApplication::processEvents();
        QWidget* paintBox = window->findChild<QWidget*>("paintBox");
        window->resize(window->size() + QSize(width, height) - paintBox->size());
        QApplication::processEvents();
        if (paintBox->size() != QSize(width, height))
            std::fprintf(stderr, "paint box is %d x %d\n", paintBox->width(), paintBox->height());
        window->setClockSource([] { return QTime(21, 30); });
    }
    return *window;
}

inline void CloseBenchWindow()
{
    BenchWindowHolder().reset();
}
