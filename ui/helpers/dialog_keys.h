// The program's windows have no default button: Enter presses the button
// that has the focus and nothing else, and Esc only the cancel button.
#pragma once

class QKeyEvent;
class QWidget;

namespace tolvane {

// Turns off Qt's automatic default button for every push button of window.
void RemoveDefaultButtons(QWidget& window);

// For Enter or Return: clicks the focused push button, if any, and gives
// true (the key is used up). False for every other key.
bool PressFocusedButton(const QWidget& window, const QKeyEvent& event);

}  // namespace tolvane
