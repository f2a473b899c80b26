// A text field: a click on its touch item gives it the keyboard; typed text goes in, Backspace
// takes the last character out, Return or Escape (or a press anywhere else) lets go.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace toolkit {

class TextInput : public engine::Behaviour {
public:
    // Shows the text (with a caret while focused), or emptyDisplayText while empty and unfocused.
    engine::Ref<TextMesh> label;
    std::string emptyDisplayText;
    // Characters (not bytes) the text may hold.
    int maxCharacterLength = 30;

    const std::string& Text() const { return text_; }
    // Cut to maxCharacterLength; raises OnTextChange when it changes.
    void SetText(std::string text);
    bool IsFocus() const { return focus_; }
    void SetFocus(bool focus);

    engine::Event<TextInput*> OnTextChange;
    engine::Event<TextInput*> OnFocusChange;

    TouchItem* item() const { return item_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Clicked() { SetFocus(true); }
    void AnyPress(TouchItem* pressed);
    void Show();

    engine::Ref<TouchItem> item_;
    std::string text_;
    bool focus_ = false;
};

}  // namespace toolkit
