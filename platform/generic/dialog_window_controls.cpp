// Building a dialog and its controls from its template, as the window system's dialog
// manager does: the frame in the template's face, and each control's kind, place,
// state and tab order.
#include <string>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_system.h"
#include "platform/generic/dialog_window.h"
#include "platform/generic/edit_field.h"
#include "platform/rules/mnemonics.h"
#include "res/template_styles.h"

namespace {

// Ignores ASCII case in windowClass only, so name must already be lower case: "BUTTON" matches
// "button". A null class counts as empty text.
bool IsClass(const char* windowClass, const char* name) {
    std::string lower(windowClass != nullptr ? windowClass : "");
    for (char& c : lower) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower == name;
}

// Class is tested before style because the same style bits mean different things for buttons and
// statics. A class that is neither edit nor button, null included, ends up as a static, and a
// button without the auto check box kind becomes a push button.
toolkit::ControlKind KindOf(const DialogItemTemplate& item) {
    if (IsClass(item.windowClass, "edit")) {
        return toolkit::ControlKind::EditField;
    }
    if (IsClass(item.windowClass, "button")) {
        return (item.style & template_style::kButtonKindMask) == template_style::kAutoCheckBox
                   ? toolkit::ControlKind::CheckBox
                   : toolkit::ControlKind::PushButton;
    }
    return (item.style & template_style::kStaticKindMask) == template_style::kStaticIcon
               ? toolkit::ControlKind::StaticIcon
               : toolkit::ControlKind::StaticText;
}

DialogUnits UnitsOf(const toolkit::Face& face) {
    const toolkit::FaceMetrics metrics = toolkit::MeasureFace(face);
    return DialogUnits(metrics.lettersAdvance, metrics.height);
}

}  // namespace

// The order matters: the face gives the units, the units give the client size the peer is created
// with, and the controls come last because they are created inside that peer. RunModal later
// places the window and runs it.
std::unique_ptr<DialogWindow> DialogWindow::FromTemplate(const DialogTemplate& dialogTemplate,
                                                         DialogWindow* owner, bool centre) {
    const toolkit::Face face = TemplateFace(dialogTemplate);
    const DialogUnits units = UnitsOf(face);
    // Converted from the origin, so right and bottom serve as the client area's width and height.
    const ws::Rect client = units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy);
    const bool systemMenu = (dialogTemplate.style & template_style::kSysMenu) != 0;
    toolkit::Peer* const peer = toolkit::CreateWindow(
        toolkit::WindowKind::Dialog, owner != nullptr ? owner->Peer() : nullptr, face, client.right,
        client.bottom, systemMenu);
    // The constructor is protected, out of reach of std::make_unique, hence the plain new.
    std::unique_ptr<DialogWindow> window(new DialogWindow(
        peer, dialogTemplate.id, owner, systemMenu,
        {centre, units.ToPixelsX(dialogTemplate.x), units.ToPixelsY(dialogTemplate.y)}));
    window->SetResourceText(FromUtf8(dialogTemplate.title));
    window->CreateControls(dialogTemplate, units);
    return window;
}

// Items are added in template order, which becomes both the tab order and the order Item searches:
// of two controls with the same id, the first is found.
void DialogWindow::CreateControls(const DialogTemplate& dialogTemplate, const DialogUnits& units) {
    // The latest static text no edit field has claimed yet. Other kinds in between leave it
    // standing, so in the order label, check box, field, the label still names the field; a second
    // field right after gets no name.
    toolkit::Peer* lastLabel = nullptr;
    std::u16string lastLabelName;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        const std::u16string text = FromUtf8(item.text);
        const toolkit::ControlKind kind = KindOf(item);
        // A static is kept out of the tab order even when its style has the tab stop bit.
        const bool tabStop = kind != toolkit::ControlKind::StaticText &&
                             kind != toolkit::ControlKind::StaticIcon &&
                             (item.style & template_style::kTabStop) != 0;
        toolkit::Peer* const peer =
            toolkit::CreateControl(Peer(), kind, units.ToPixels(item.x, item.y, item.cx, item.cy),
                                   (item.style & template_style::kBorder) != 0, tabStop);
        std::unique_ptr<Control> control;
        switch (kind) {
            case toolkit::ControlKind::EditField:
                control = std::make_unique<EditField>(peer, item.id, *this, tabStop);
                // A reader names a field by the label before it, as the window system does.
                if (lastLabel != nullptr) {
                    toolkit::NameField(peer, lastLabel, lastLabelName);
                    lastLabel = nullptr;
                }
                if (!text.empty()) {  // a new field is empty with a fresh history
                    control->SetText(codepage::Utf16ToAnsi(text));
                }
                break;
            case toolkit::ControlKind::CheckBox:
                control = std::make_unique<CheckBox>(peer, item.id, *this, tabStop);
                control->SetResourceText(text);
                break;
            case toolkit::ControlKind::PushButton:
                control = std::make_unique<PushButton>(peer, item.id, *this, tabStop);
                control->SetResourceText(text);
                if ((item.style & template_style::kButtonKindMask) ==
                    template_style::kDefPushButton) {
                    // Replaces the initial IDOK; if several buttons have this style, the last one
                    // wins. The member is set directly because the buttons are marked together
                    // after the loop.
                    m_defaultId = static_cast<UINT>(item.id);
                }
                break;
            case toolkit::ControlKind::StaticIcon:
                control = std::make_unique<StaticText>(peer, item.id, *this, false);
                // An icon static takes the icon's own size.
                toolkit::SetImage(peer, ws::LoadIconResource(item.imageId));
                break;
            case toolkit::ControlKind::StaticText: {
                const bool prefix = (item.style & template_style::kNoPrefix) == 0;
                control = std::make_unique<StaticText>(peer, item.id, *this, prefix);
                control->SetResourceText(text);
                lastLabel = peer;
                // The name leaves out the mnemonic mark, so "&Name" gives "Name". Without
                // mnemonics an ampersand is part of the text and stays.
                lastLabelName = prefix ? WithoutMnemonic(text) : text;
                break;
            }
        }
        toolkit::SetEnabled(peer, (item.style & template_style::kDisabled) == 0);
        if ((item.style & template_style::kVisible) == 0) {
            toolkit::SetVisible(peer, false);
        }
        AddControl(std::move(control));
    }
    // Waits until the loop has added every button, since it walks m_controls to mark the default
    // one and unmark the others.
    ShowDefaultButton();
}
