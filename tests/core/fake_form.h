// A window that is only data: the controls' state, read into the form in the
// same exchange order and with the same limits as the real dialog, and a
// record of everything the commands asked of it.
#pragma once

#include <string>
#include <vector>

#include "core/form_operations.h"

struct FakeControls {
    std::string source;
    std::string encoded;
    int percent = 0;
    int direction = 1;
};

class FakeForm final : public FormOperations {
  public:
    static constexpr std::size_t kSourceLimit = 30;
    static constexpr std::size_t kEncodedLimit = 254;

    FakeControls controls;
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::vector<std::size_t> failedLimits;  // the length warnings shown
    int writes = 0;

    ConversionForm& Form() override { return form_; }

    bool ReadForm() override {
        form_.m_bPercentPrefix = controls.percent;
        form_.m_strSource = controls.source;
        if (form_.m_strSource.size() > kSourceLimit) {
            failedLimits.push_back(kSourceLimit);
            return false;
        }
        form_.m_strEncoded = controls.encoded;
        if (form_.m_strEncoded.size() > kEncodedLimit) {
            failedLimits.push_back(kEncodedLimit);
            return false;
        }
        form_.m_bToEncoded = controls.direction;
        return true;
    }

    void WriteForm() override {
        ++writes;
        controls.source = form_.m_strSource;
        controls.encoded = form_.m_strEncoded;
        controls.percent = form_.m_bPercentPrefix;
        controls.direction = form_.m_bToEncoded;
    }

    void ShowMessage(const char* text) override { messages.emplace_back(text); }
    void SetDirectionCaption(const char* caption) override { captions.emplace_back(caption); }

  private:
    ConversionForm form_;
};
