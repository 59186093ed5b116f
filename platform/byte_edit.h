// An edit field holding byte text in the system code page.
//
// The field shows its bytes decoded. Its limit is in bytes, as the window
// system counts it for code-page text: every user edit (typing, an input
// method's commit, paste, drop) is cut to what fits, never half a character,
// and characters GBK cannot represent are refused rather than turned into "?".
// Text the program sets is neither cut nor checked, and until the user edits
// the field reading it gives back exactly the bytes that were set, including
// bytes that are not valid GBK.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include <cstddef>
#include <string>

#include "platform/native_window.h"

class ByteEdit;

class ByteLimitValidator final : public QValidator {
  public:
    explicit ByteLimitValidator(ByteEdit& edit);
    State validate(QString& input, int& pos) const override;

  private:
    ByteEdit& m_edit;
};

class ByteEdit final : public QLineEdit, public NativeWindow {
  public:
    // The window system's limit before EM_LIMITTEXT.
    static constexpr std::size_t kDefaultLimit = 32767;

    ByteEdit(QWidget& parent, int id);

    void SetText(std::string_view bytes) override;
    std::string Text() const override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::size_t Limit() const { return m_limit; }

  private:
    friend class ByteLimitValidator;

    ByteLimitValidator m_validator;
    std::size_t m_limit = kDefaultLimit;
    std::string m_bytesSet;  // what the program set last
    bool m_edited = false;   // the user has changed the text since
    bool m_settingText = false;
    QString m_acceptedText;  // the text before the edit being validated
};
