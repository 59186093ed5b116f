// An edit field holding byte text in the system code page.
//
// The field shows its bytes decoded. Its limit is in bytes, as the window
// system counts it for code-page text: every user edit (typing, an input
// method's commit, paste, drop) is cut to what fits, never half a character,
// and characters GBK cannot represent are refused rather than turned into "?".
// A refusal, or an edit cut short, sounds the desktop's bell, and one that the
// limit cut or refused tells the parent EN_MAXTEXT, as the window system's
// field does. As in a
// single-line field of the window system, a pasted text ends at its first line
// break. Text the program sets is neither cut nor checked; the field gives back
// exactly its bytes, including bytes that are not valid GBK, except where the
// user has inserted or removed characters. Undo and redo are the field's own,
// so that they survive an edit that was cut or filtered and restore bytes too.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include <cstddef>
#include <string>

#include "platform/qt/control_record.h"
#include "platform/rules/undo_history.h"

class ByteLimitEdit;

// What rings the bell for a refusal: the desktop's, unless a test listens in its
// place. Returns the one it replaces; nullptr is the desktop's.
using BellRinger = void (*)();
BellRinger SetBellRinger(BellRinger ringer);

class ByteLimitValidator final : public QValidator {
  public:
    explicit ByteLimitValidator(ByteLimitEdit& edit);
    State validate(QString& input, int& pos) const override;

  private:
    ByteLimitEdit& m_edit;
};

// The field is a stock QLineEdit; this is its record (control_record.h), which
// takes its keys and its context menu through an event filter.
class ByteLimitEdit final : public ControlRecord {
  public:
    // The window system's limit before EM_LIMITTEXT.
    static constexpr std::size_t kDefaultLimit = 32767;

    ByteLimitEdit(QWidget& parent, int id);
    QLineEdit& Field() const { return m_field; }

    void SetText(std::string_view bytes) override;
    std::string Text() const override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void Undo();
    void Redo();
    // The field's own menu at its cursor, as the keyboard opens it.
    void OpenEditMenu();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class ByteLimitValidator;

    ByteLimitEdit(QLineEdit& field, int id);
    // Whether the field's own handling of the key is done with.
    bool KeyPressed(const QKeyEvent& key);
    void Show(const QString& text, int cursor);
    void ReportFull();
    void ExecEditMenu(QPoint globalPosition);

    QLineEdit& m_field;
    ByteLimitValidator m_validator;
    std::size_t m_limit = kDefaultLimit;
    UndoHistory m_history;
    bool m_settingText = false;
    bool m_typing = false;   // the last event was a typed key
    QString m_acceptedText;  // the text before the edit being validated
};
