// The dialog window itself: its frame, its place, and how events and the window
// system find it and its controls.
#include "platform/web/dialog_window.h"

#include "platform/rules/system_texts.h"
#include "platform/web/byte_limit_edit.h"
#include "platform/web/controls.h"
#include "res/template_styles.h"

namespace {

DialogUnits MeasuredUnits(const DialogTemplate& dialogTemplate) {
    const std::u16string face = FromUtf8(dialogTemplate.fontFace);
    std::int32_t metrics[2] = {};
    qd_measure_font(face.c_str(), dialogTemplate.pointSize, metrics);
    return DialogUnits(metrics[0], metrics[1]);
}

int CreateFrame(const DialogTemplate& dialogTemplate, const DialogUnits& units) {
    const std::u16string title = FromUtf8(dialogTemplate.title);
    const ws::Rect client = units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy);
    const bool closeButton = (dialogTemplate.style & template_style::kSysMenu) != 0;
    const int element =
        qd_create_window(title.c_str(), 0, client.right, client.bottom, closeButton ? 1 : 0);
    const std::u16string face = FromUtf8(dialogTemplate.fontFace);
    qd_set_font(element, face.c_str(), dialogTemplate.pointSize);
    return element;
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, TopWindow* owner, bool centre)
    : DialogWindow(dialogTemplate, owner, centre, MeasuredUnits(dialogTemplate)) {}

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, TopWindow* owner, bool centre,
                           const DialogUnits& units)
    : TopWindow(CreateFrame(dialogTemplate, units), dialogTemplate.id, owner),
      m_template(dialogTemplate),
      m_units(units),
      m_centre(centre),
      m_hasSystemMenu((dialogTemplate.style & template_style::kSysMenu) != 0),
      // What a modal frame's system menu offers: it cannot be resized, minimised or
      // maximised.
      m_systemMenuItems{{
          {MF_STRING, SC_MOVE, FromUtf8(FindSystemText(IDS_SYSTEM_MOVE))},
          {MF_STRING, SC_CLOSE, FromUtf8(FindSystemText(IDS_SYSTEM_CLOSE))},
      }} {
    if (owner == nullptr) {
        ShowCaption(FromUtf8(dialogTemplate.title));
    }
    CreateControls();
}

DialogWindow::~DialogWindow() {
    // A control's record goes before the elements do.
    for (Control* control : m_controls) {
        delete control;
    }
    qd_destroy(Element());
}

ws::Window* DialogWindow::Item(int id) const {
    for (Control* control : m_controls) {
        if (control->Id() == id) {
            return control;
        }
    }
    return nullptr;
}

void DialogWindow::ShowCaption(std::u16string_view caption) {
    TopWindow::ShowCaption(caption);
    // The page is the program's window on the desktop: its title is the main dialog's.
    if (Owner() == nullptr) {
        const std::u16string title(caption);
        qd_set_document_title(title.c_str());
    }
}

void DialogWindow::Place() {
    // Centred, frame and all, over the owner's frame or in the page; otherwise where
    // the template says, from the owner's corner or the page's.
    if (m_centre) {
        PlaceCentred();
        return;
    }
    const ws::Rect origin = Owner() != nullptr ? Owner()->Frame() : WorkArea();
    qd_move(Element(), origin.left + m_units.ToPixelsX(m_template.x),
            origin.top + m_units.ToPixelsY(m_template.y));
}

void DialogWindow::HandleEvent(const dom::Event& event) {
    switch (event.kind) {
        case dom::kClicked: {
            auto* control = dynamic_cast<Control*>(ws::Window::FromElement(event.handle));
            if (control != nullptr) {
                control->ReportClick();
            }
            break;
        }
        case dom::kKey:
            HandleKey(event);
            break;
        case dom::kFieldChanged:
            if (auto* edit = dynamic_cast<ByteLimitEdit*>(ws::Window::FromElement(event.handle))) {
                edit->Changed();
            }
            break;
        case dom::kPasted:
            if (auto* edit = dynamic_cast<ByteLimitEdit*>(ws::Window::FromElement(event.handle))) {
                edit->Paste(event.text);
            }
            break;
        case dom::kCloseButton:
            // The title bar's close button is the system menu's Close.
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case dom::kMenuAsked:
            OpenSystemMenu(event.a, event.b);
            break;
        default:
            break;
    }
}
