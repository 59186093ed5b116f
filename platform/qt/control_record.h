// The record of a control that is a stock widget of the toolkit: a child object of
// the widget, so that it dies with it. A subclass of the widget would carry a copy
// of the widget class's table of virtual functions, which the dynamic linker fills
// in symbol by symbol at every start; a record watches its widget's events, where
// it must, through an event filter instead.
#pragma once

#include <QObject>
#include <QWidget>

#include "platform/qt/window_record.h"

class ControlRecord : public QObject, public ws::Window {
  public:
    ControlRecord(QWidget& widget, int id) : QObject(&widget), ws::Window(widget, id) {}
};
