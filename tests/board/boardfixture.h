#pragma once

// A stand-in for the main window around a real board window: it offers every command to the
// board first, translates the game's keys into commands as the main window's accelerators do,
// and records what is posted to it. Input goes in as a user's would: keys, clicks, double
// clicks and right clicks at pixel positions, with scripted answers for popups and dialogs.

#include "board/boardoptions.h"
#include "board/mapwnd.h"
#include "model/kelromap.h"
#include "settings/settings.h"
#include "toolkit/colorref.h"
#include "toolkit/framewnd.h"
#include "toolkit/menus.h"
#include "toolkit/modalscript.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CBoardTestFrame : public CFrameWnd
{
public:
    CBoardTestFrame();

    // The board window gets the options of the settings as they are now, as from the main window.
    template<class Window>
    Window *CreateBoard(QSize size)
    {
        auto *board = new Window(BoardOptionsOf(theSettings), this);
        AttachBoard(board, size);
        return board;
    }

    bool OnCmdMsg(int id, CmdCall call, CCmdUI *state) override;

    // Handles what has been posted and hands back the messages received since the last call.
    std::vector<int> TakeMessages();

    CMapWnd *Board = nullptr;

protected:
    void OnMessage(int message) override { m_messages.push_back(message); }

private:
    void AttachBoard(CMapWnd *board, QSize size);

    std::vector<int> m_messages;
};

// Digits of a board in reading order: '1'..'9' givens, 'a'..'i' the player's 1..9, '?' a "?"
// mark, '.' or '0' empty.
std::unique_ptr<CKelroMap> BoardOf(const std::string &cells);
// The digits of a board in the same notation, to compare boards at a glance.
std::string CellsOf(const CKelroMap &board);

inline constexpr const char *Solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The solution with its digits as givens except for the cells named, which are the player's
// (or empty, where `empty` is set).
std::string SolutionWithPlayerCells(const std::vector<int> &cells, bool empty);

class BoardTest : public testing::Test
{
protected:
    BoardTest();
    ~BoardTest() override;

    template<class Window>
    Window *Open(const std::string &cells, QSize size = QSize(400, 300))
    {
        // The old window goes before its board does.
        auto *board = m_frame->CreateBoard<Window>(size);
        m_map = cells.empty() ? nullptr : BoardOf(cells);
        board->SetMap(m_map.get());
        m_frame->TakeMessages();
        return board;
    }

    // Hands the board window the settings as they are now and redraws it, as the main window does
    // after the settings sheet.
    void ApplySettings();

    CKelroMap &Map() { return *m_map; }
    CMapWnd &Board() { return *m_frame->Board; }
    CBoardTestFrame &Frame() { return *m_frame; }
    CModalScript &Script() { return *m_script; }

    // A key as typed on the keyboard, through the accelerators.
    void Type(const QString &text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Moves the shown cursor onto a cell with the arrow keys.
    void MoveCursorTo(int cell);
    void Click(QPoint point);
    void DoubleClick(QPoint point);
    // A right click; `choose` picks the command of the popup (0 dismisses it). Returns what the
    // user saw of the popup.
    std::vector<MenuItemState> RightClick(QPoint point, int choose = 0);
    bool Enabled(int id) { return m_frame->QueryCommand(id).IsEnabled(); }
    bool Checked(int id) { return m_frame->QueryCommand(id).IsChecked(); }
    bool Run(int id) { return m_frame->ExecuteCommand(id); }

    // Window points inside a cell, away from its digit, and at its centre.
    QPoint Corner(int cell) const;
    QPoint Centre(int cell) const;
    // What the player sees: the window as painted.
    QImage Shot();
    COLORREF Pixel(int x, int y);
    COLORREF Background(int cell);         // the colour of the cell's interior
    bool HasInk(int cell, COLORREF color); // some pixel of the cell's digit in this colour

private:
    // The board outlives its window, the script both.
    std::unique_ptr<CModalScript> m_script;
    std::unique_ptr<CKelroMap> m_map;
    std::unique_ptr<CBoardTestFrame> m_frame;
};

inline std::vector<int> EnabledIds(const std::vector<MenuItemState> &items)
{
    std::vector<int> ids;
    for (const MenuItemState &item : items) {
        if (item.Id != 0 && item.Enabled)
            ids.push_back(item.Id);
    }
    return ids;
}

inline std::vector<int> ItemIds(const std::vector<MenuItemState> &items)
{
    std::vector<int> ids;
    for (const MenuItemState &item : items)
        ids.push_back(item.Id);
    return ids;
}
