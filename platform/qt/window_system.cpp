// The window-system operations that are the toolkit's own, beside the dialog manager's
// (platform/generic/window_system.cpp): resources, painting, files and the loop.
#include "platform/backend_interface/window_system.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

#include "platform/generic/window_record.h"
#include "platform/qt/ansi_strings.h"
#include "platform/qt/icon_record.h"
#include "platform/qt/paint_record.h"
#include "platform/qt/peers.h"
#include "platform/qt/process.h"
#include "platform/qt/top_level.h"

std::string ws::LoadStringResource(UINT id) {
    const char* bytes = FindAnsiString(id);
    return bytes == nullptr ? std::string() : std::string(bytes);
}

HICON ws::LoadIconResource(int id) {
    return ::LoadIconResource(id);
}

HDC ws::BeginPainting(HWND window) {
    // A widget can only be painted from its own paint event; any other paint
    // draws nothing rather than upsetting the toolkit.
    QWidget* const widget = window != nullptr ? WidgetOf(window->Peer()) : nullptr;
    const TopLevel* top = TopLevel::Of(widget);
    if (top != nullptr && top->PaintTarget() != nullptr) {
        return new ws::PaintContext(top->PaintTarget());
    }
    if (top != nullptr && top->InPaintEvent()) {
        return new ws::PaintContext(*widget);
    }
    return new ws::PaintContext(nullptr);
}

void ws::EndPainting(HWND, HDC context) {
    delete context;
}

bool ws::PaintIcon(HDC context, int x, int y, HICON icon) {
    if (context == nullptr || context->Painter() == nullptr || icon == nullptr) {
        return false;
    }
    context->Painter()->drawImage(QPoint(x, y), icon->image);
    return true;
}

std::string ws::ExecutablePath() {
    return CurrentExecutablePath();
}

bool ws::FileExists(const std::string& path) {
    return QFile::exists(QString::fromLocal8Bit(path));
}

std::string ws::FileNameToText(std::string_view fileName) {
    return ToAnsi(QString::fromLocal8Bit(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

void ws::RunMessageLoop() {
    QApplication::exec();
}
