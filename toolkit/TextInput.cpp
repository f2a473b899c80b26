/*
 * Edits a string from the keyboard while focused and mirrors it into a label. Clicks and presses
 * arrive through events hooked up in OnEnable and undone in OnDisable, and both end in SetFocus.
 * Update builds the frame's new text and passes it to SetText, which cuts, stores, shows and then
 * raises the change event, so handlers read the new text.
 */
#include "toolkit/TextInput.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "toolkit/Button.h"
#include "toolkit/Utf8.h"

namespace toolkit {

void TextInput::Awake() {
    item_ = ItemOn(gameObject());
    Show();
}

void TextInput::OnEnable() {
    if (TouchItem* item = item_.Get()) item->OnClick.Add(this, &TextInput::Clicked);
    if (InputManager* m = InputManager::I()) m->OnAnyPress.Add(this, &TextInput::AnyPress);
    Show();
}

void TextInput::OnDisable() {
    if (TouchItem* item = item_.Get()) item->OnClick.Remove(this, &TextInput::Clicked);
    if (InputManager* m = InputManager::Instance())
        m->OnAnyPress.Remove(this, &TextInput::AnyPress);
    SetFocus(false);
}

void TextInput::AnyPress(TouchItem* pressed) {
    if (pressed != item_.Get()) SetFocus(false);
}

void TextInput::SetText(std::string text) {
    // Cut before comparing: with a limit of 3, typing d after abc gives abc again and raises
    // nothing. A negative limit counts as 0.
    text = std::string(
        detail::FirstCodePoints(text, static_cast<std::size_t>(std::max(0, maxCharacterLength))));
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    OnTextChange.Raise(this);
}

void TextInput::SetFocus(bool focus) {
    if (focus == focus_) return;
    focus_ = focus;
    Show();
    OnFocusChange.Raise(this);
}

void TextInput::Update() {
    if (!focus_) return;
    if (engine::Input::GetKeyDown(engine::Key::Return) ||
        engine::Input::GetKeyDown(engine::Key::Escape)) {
        // Text typed in the same frame is dropped along with the focus.
        SetFocus(false);
        return;
    }
    std::string next = text_;
    if (engine::Input::GetKeyDown(engine::Key::Backspace)) detail::DropLastCodePoint(next);
    for (const char c : engine::Input::inputString()) {
        // Typed text only: control characters come as keys.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) next += c;
    }
    SetText(std::move(next));
    Show();  // the caret blinks
}

void TextInput::Show() {
    TextMesh* mesh = label.Get();
    if (!mesh) return;
    if (!focus_ && text_.empty()) {
        mesh->SetText(emptyDisplayText);
    } else {
        // The caret blinks twice a second on real time, which runs while the level is paused.
        const bool caret =
            focus_ && static_cast<int>(engine::Time::realtimeSinceStartup() * 2.0f) % 2 == 0;
        mesh->SetText(text_ + (caret ? "_" : ""));
    }
}

}  // namespace toolkit
