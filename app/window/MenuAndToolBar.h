#pragma once
// The window's commands: the main menu and the tool bar, one action per command shared by its
// menu item and its tool button, so that both run the same handler.

#include <functional>

class QWidget;
class TForm1;

// A handler of the window's commands.
using CommandHandler = void (TForm1::*)();

// Builds the main menu on `window` and the tool bar in `toolBarBand`. Each command runs its
// handler through `run`, which reports the errors the handler raises.
void BuildMenuAndToolBar(TForm1& window, QWidget& toolBarBand, std::function<void(CommandHandler)> run);
