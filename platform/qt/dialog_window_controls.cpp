// Building a dialog's controls from its template, as the window system's
// dialog manager does: their kind, place, state and tab order.
#include "platform/qt/dialog_window.h"

#include <vector>

#include "platform/qt/byte_limit_edit.h"
#include "platform/qt/controls.h"
#include "platform/qt/icon_record.h"
#include "res/template_styles.h"

void DialogWindow::CreateControls() {
    QString lastLabel;
    std::vector<QWidget*> tabStops;
    for (const DialogItemTemplate& item : m_template.items) {
        const QString text = FromResource(item.text);
        const QString windowClass = FromResource(item.windowClass).toLower();
        ws::Window* control = nullptr;
        QRect geometry = m_units.ToPixels(item.x, item.y, item.cx, item.cy);
        if (windowClass == u"edit") {
            auto* edit = new ByteLimitEdit(*m_dialog, item.id);
            edit->Field().setFrame((item.style & template_style::kBorder) != 0);
            if (!text.isEmpty()) {  // a new field is empty with a fresh history
                edit->SetText(ToAnsi(text));
            }
            // A reader names a field by the label before it, as the window system does.
            edit->Field().setAccessibleName(lastLabel);
            control = edit;
        } else if (windowClass == u"button" && (item.style & template_style::kButtonKindMask) ==
                                                   template_style::kAutoCheckBox) {
            auto* box = new CheckBox(*m_dialog, item.id);
            box->Box().setText(text);
            box->Box().setContextMenuPolicy(Qt::PreventContextMenu);
            control = box;
        } else if (windowClass == u"button") {
            auto* button = new PushButton(*m_dialog, item.id);
            button->Button().setText(text);
            button->Button().setContextMenuPolicy(Qt::PreventContextMenu);
            if ((item.style & template_style::kButtonKindMask) == template_style::kDefPushButton) {
                m_defaultId = static_cast<UINT>(item.id);
            }
            control = button;
        } else {
            auto* label = new StaticText(*m_dialog, item.id);
            if ((item.style & template_style::kStaticKindMask) == template_style::kStaticIcon) {
                // An icon static takes the icon's own size.
                const HICON icon = LoadIconResource(item.imageId);
                if (icon != nullptr) {
                    label->Label().setPixmap(QPixmap::fromImage(icon->image));
                    geometry.setSize(icon->image.size());
                }
            } else {
                const bool prefix = (item.style & template_style::kNoPrefix) == 0;
                label->Label().setText(prefix ? WithoutMnemonic(text) : text);
                lastLabel = WithoutMnemonic(text);
            }
            control = label;
        }
        QWidget& widget = control->Widget();
        widget.setGeometry(geometry);
        widget.setEnabled((item.style & template_style::kDisabled) == 0);
        if ((item.style & template_style::kVisible) == 0) {
            widget.hide();
        }
        if (windowClass == u"static") {
            widget.setFocusPolicy(Qt::NoFocus);
        } else if ((item.style & template_style::kTabStop) != 0) {
            widget.setFocusPolicy(Qt::StrongFocus);
            tabStops.push_back(&widget);
        } else {
            widget.setFocusPolicy(Qt::ClickFocus);
        }
        widget.installEventFilter(this);
    }
    for (std::size_t at = 1; at < tabStops.size(); ++at) {
        QWidget::setTabOrder(tabStops[at - 1], tabStops[at]);
    }
    ShowDefaultButton();
}

void DialogWindow::FocusFirstTabStop() {
    for (const DialogItemTemplate& item : m_template.items) {
        if ((item.style & template_style::kTabStop) == 0) {
            continue;
        }
        ws::Window* control = Item(item.id);
        if (control != nullptr && control->Widget().isEnabled() && !control->Widget().isHidden()) {
            control->Widget().setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::ShowDefaultButton() {
    for (QObject* child : m_dialog->children()) {
        if (auto* button = dynamic_cast<PushButton*>(FromWidget(qobject_cast<QWidget*>(child)))) {
            button->Button().setDefault(static_cast<UINT>(button->Id()) == m_defaultId);
        }
    }
}
