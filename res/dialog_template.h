// Dialog templates as data: what a resource compiler would make of a DIALOG or
// DIALOGEX statement. Positions and sizes are in dialog units; texts are UTF-8.
#pragma once

#include <span>

struct DialogItemTemplate {
    int id;
    const char* windowClass;  // "button", "edit" or "static"
    const char* text;         // caption, or empty
    int imageId;              // for SS_ICON: the icon resource shown; otherwise 0
    short x, y, cx, cy;
    unsigned long style;
    unsigned long exStyle;
    unsigned long helpId;
};

struct DialogTemplate {
    int id;
    bool extended;  // DIALOGEX rather than DIALOG
    const char* title;
    short x, y, cx, cy;
    unsigned long style;
    unsigned long exStyle;
    const char* fontFace;
    int pointSize;
    int weight;  // 0: the font's normal weight
    bool italic;
    int charset;
    std::span<const DialogItemTemplate> items;  // template order, which is tab order
};

// The template with this id, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);
