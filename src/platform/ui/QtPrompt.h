#pragma once

#include "platform/core/Prompt.h"

// Message boxes and questions as real Qt message boxes over the active
// window, with the icon and buttons the type asks for.
class CQtPrompt final : public CPrompt {
public:
    int MessageBox(const QString& text, unsigned type, const QString& caption) override;
};
