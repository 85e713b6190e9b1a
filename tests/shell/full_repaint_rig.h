#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <random>
#include <string>

#include "engine/play/player_actions.h"
#include "engine/ports/geometry_port.h"
#include "shell/dialogs/player_dialogs.h"
#include "tests/shell/program_fixture.h"

namespace shell_test {

// The table as the player sees it: the screen's pixels wherever no control of the main
// window lies over the table, and the off-screen table whole.
struct TablePictures {
    QImage screen;
    QImage buffer;
    QRegion table;
};

// The real program with its real dialogs, played with the mouse as a player plays it; after
// an action the window and the off-screen table are set against a full repaint of the same
// state: the options dialog opened and cancelled, as the player repaints the table.
class FullRepaintTest : public ProgramTest {
protected:
    FullRepaintTest();

    // The program started, its main window shown by the window system.
    void StartProgram();
    // Deals the game of that id as the chooser hands it over.
    void Deal(int id, const std::string& name);
    void StartGame(int id, const std::string& name);

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at);
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QPoint at);
    void Click(QPoint at);
    void Drag(QPoint from, QPoint to);
    void DoubleClick(QPoint at);
    // A point on the card that a press there finds (the visible part of a card that others
    // cover); none (-1, -1) when it lies nowhere a press reaches.
    QPoint PointOn(int card);
    // A point on the top card (or the empty place) of a pile of the current game.
    QPoint PointOnPile(const std::string& name, int index);
    // A point below every pile, where nothing is taken.
    QPoint Nowhere();

    // Takes the action with the mouse, as a player takes it: a drag onto the target pile,
    // a click on the stock, on the card to turn or play, on the two cards to pair.
    void Perform(const engine::PlayerAction& action);
    // Something a player might do now, chosen at random: mostly an action the table takes,
    // else a card dropped where nothing takes it, a double click, a right click, a click on
    // some pile, Undo or Redo. Returns what it did.
    std::string PlaySomething(std::mt19937& random);

    TablePictures Pictures();
    // Repaints as the player does: the options dialog opened and cancelled.
    void RepaintAsThePlayerDoes();
    // Empty when the screen shows the off-screen table and both are what a full repaint
    // draws, pixel for pixel; otherwise which pixels differ. The full repaint stays on the
    // table. Pictures of the differences go to the folder CORVANET_TEST_SHOTS names, if any.
    std::string DifferenceFromFullRepaint(const std::string& what);

    shell::PlayerDialogs playerDialogs;
};

}  // namespace shell_test
