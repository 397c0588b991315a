#pragma once
// A real main window on the offscreen platform, shown and activated as at start-up.
#include "app/main_window.h"
#include "core/drawn_label_list.h"

#include <QAction>
#include <QApplication>
#include <QTime>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <memory>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<MainWindow>();
        // Several objects under one click: the list offered is kept, the choice made here.
        form->setObjectChooser([this](const QStringList& objects, const QPoint&) {
            offeredObjects = objects;
            return objectChoice;
        });
        form->show();
        form->prepareOnActivation();
        QApplication::processEvents();
    }

    ChartState& state() { return form->chartState(); }
    QAction* action(const char* name) { return form->menuAction(name); }
    template <typename T>
    T* child(const char* name) { return form->findChild<T*>(name); }

    std::unique_ptr<MainWindow> form;
    QStringList offeredObjects; // the last list of objects under one click
    int objectChoice = 0;       // which of them the chooser takes (-1: none)
};

// The window with its side panel open on 29.10.2004, the clock at 21:05:30: the object list
// and its two coordinate fields at a known instant.
class ObjectListWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->setClockSource([] { return QTime(21, 5, 30); });
        state().dateYear = 2004;
        state().dateMonth = 10;
        state().dateDay = 29;
        form->toggleSidePanel();
        QApplication::processEvents();
    }
};
