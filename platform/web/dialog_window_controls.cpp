// Building a dialog's controls from its template, as the window system's dialog
// manager does: their kind, place, state and tab order.
#include <string>

#include "codepage/code_page.h"
#include "platform/rules/mnemonics.h"
#include "platform/web/byte_limit_edit.h"
#include "platform/web/controls.h"
#include "platform/web/dialog_window.h"
#include "platform/web/icon_record.h"
#include "res/template_styles.h"

namespace {

bool IsClass(const char* windowClass, const char* name) {
    std::string lower(windowClass != nullptr ? windowClass : "");
    for (char& c : lower) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower == name;
}

}  // namespace

void DialogWindow::CreateControls() {
    int lastLabel = 0;
    for (const DialogItemTemplate& item : m_template.items) {
        const std::u16string text = FromUtf8(item.text);
        const ws::Rect place = m_units.ToPixels(item.x, item.y, item.cx, item.cy);
        const bool tabStop = (item.style & template_style::kTabStop) != 0;
        const auto kind = (item.style & template_style::kButtonKindMask);
        dom::ControlKind controlKind = dom::kStaticText;
        if (IsClass(item.windowClass, "edit")) {
            controlKind = dom::kEditField;
        } else if (IsClass(item.windowClass, "button")) {
            controlKind = kind == template_style::kAutoCheckBox ? dom::kCheckBox : dom::kPushButton;
        } else if ((item.style & template_style::kStaticKindMask) == template_style::kStaticIcon) {
            controlKind = dom::kStaticIcon;
        }
        const int element =
            qd_create_control(Element(), controlKind, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, tabStop ? 1 : 0);
        Control* control = nullptr;
        switch (controlKind) {
            case dom::kEditField:
                control = new ByteLimitEdit(element, item.id, *this);
                if (lastLabel != 0) {
                    qd_label_field(lastLabel, element);
                    lastLabel = 0;
                }
                if (!text.empty()) {
                    control->SetText(codepage::Utf16ToAnsi(text));
                }
                break;
            case dom::kCheckBox:
                control = new CheckBox(element, item.id, *this);
                dom::SetText(element, WithoutMnemonic(text));
                break;
            case dom::kPushButton:
                control = new PushButton(element, item.id, *this);
                dom::SetText(element, WithoutMnemonic(text));
                if (kind == template_style::kDefPushButton) {
                    m_defaultId = static_cast<UINT>(item.id);
                }
                break;
            case dom::kStaticIcon:
                control = new StaticText(element, item.id, *this);
                // An icon static takes the icon's own size.
                if (const HICON icon = LoadIconResource(item.imageId)) {
                    qd_set_icon_image(element, icon->image, icon->width, icon->height);
                }
                break;
            case dom::kStaticText: {
                control = new StaticText(element, item.id, *this);
                const bool prefix = (item.style & template_style::kNoPrefix) == 0;
                dom::SetText(element, prefix ? WithoutMnemonic(text) : text);
                lastLabel = element;
                break;
            }
        }
        qd_set_enabled(element, (item.style & template_style::kDisabled) == 0 ? 1 : 0);
        if ((item.style & template_style::kVisible) == 0) {
            qd_set_visible(element, 0);
        }
        m_controls.push_back(control);
    }
    ShowDefaultButton();
}

void DialogWindow::FocusFirstTabStop() {
    m_focusFirstTabStop = true;
}

void DialogWindow::Opened() {
    if (m_focusFirstTabStop) {
        MoveFocus(false, std::nullopt);
    }
}

void DialogWindow::ShowDefaultButton() {
    for (Control* control : m_controls) {
        if (dynamic_cast<PushButton*>(control) != nullptr) {
            qd_set_default_button(control->Element(),
                                  static_cast<UINT>(control->Id()) == m_defaultId ? 1 : 0);
        }
    }
}
