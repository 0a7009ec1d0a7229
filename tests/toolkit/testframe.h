#pragma once

// A made-up frame window with a small command vocabulary, shared by the window tests.

#include "toolkit/framewnd.h"
#include "toolkit/stringtable.h"
#include "toolkit/wnd.h"

#include <QStringList>

#include <string>
#include <vector>

inline constexpr int CmdOpen = 1;   // always enabled
inline constexpr int CmdSave = 2;   // enabled while canSave
inline constexpr int CmdSub = 3;    // in a submenu
inline constexpr int CmdToggle = 4; // checked while toggled
inline constexpr int CmdNobody = 5; // no handler anywhere
inline constexpr int CmdChild = 6;  // the child window's
inline constexpr int IdleString = 57345;

inline constexpr StringEntry testStrings[] = {
    {CmdOpen, "Open a file\nOpen"},   {CmdSave, "Save the file\nSave"}, {CmdSub, "Only a prompt"},
    {CmdToggle, "Switch it\nToggle"}, {CmdChild, "The child's\nChild"}, {IdleString, " "},
};

inline constexpr MenuEntry testMenu[] = {
    {MenuPopup, 0, "File(&F)"},
    {MenuItem, CmdOpen, "Open(&O)...\tCtrl+O"},
    {MenuSeparator},
    {MenuItem, CmdSave, "Save(&S)"},
    {MenuPopup, 0, "More"},
    {MenuItem, CmdSub, "Sub"},
    {MenuEnd},
    {MenuEnd},
    {MenuPopup, 0, "View(&V)"},
    {MenuItem, CmdToggle, "Toggle"},
    {MenuItem, CmdNobody, "Nobody"},
    {MenuItem, CmdChild, "Child"},
    {MenuEnd},
};

inline constexpr PaneSpec testPanes[] = {{240, false, false}, {0, true, true}, {100, false, true}};

// A child window that takes CmdChild, and CmdSave before its frame does while it wants to.
class TestChild : public CWnd
{
public:
    explicit TestChild(std::vector<std::string> &log, QWidget *parent = nullptr)
        : CWnd(parent)
        , m_log(log)
    {
        AddCommand(CmdChild, [this] { m_log.push_back("child"); });
        AddCommand(CmdSave, [this] { m_log.push_back("child save"); });
        AddUpdate(CmdSave, [this](CCmdUI &state) {
            if (takesSave)
                state.Enable(true);
        });
    }

    // Only while set does the child claim CmdSave; otherwise it declines and the frame decides.
    bool OnCmdMsg(int id, CmdCall call, CCmdUI *state) override
    {
        if (id == CmdSave && !takesSave)
            return false;
        return CWnd::OnCmdMsg(id, call, state);
    }

    bool takesSave = false;

private:
    std::vector<std::string> &m_log;
};

class TestFrame : public CFrameWnd
{
public:
    TestFrame()
        : m_strings(testStrings)
    {
        SetStringTable(m_strings);
        child = new TestChild(log, this);
        setCentralWidget(child);
        AddCommand(CmdOpen, [this] { log.push_back("open"); });
        AddCommand(CmdSave, [this] { log.push_back("save"); });
        AddUpdate(CmdSave, [this](CCmdUI &state) { state.Enable(canSave); });
        AddCommand(CmdSub, [this] { log.push_back("sub"); });
        AddCommand(CmdToggle, [this] { toggled = !toggled; });
        AddUpdate(CmdToggle, [this](CCmdUI &state) { state.SetCheck(toggled); });
    }

    bool OnCmdMsg(int id, CmdCall call, CCmdUI *state) override
    {
        if (child->OnCmdMsg(id, call, state))
            return true;
        return CFrameWnd::OnCmdMsg(id, call, state);
    }

    // Qt delivers drops only during a real drag; tests hand the events over directly.
    using CFrameWnd::dragEnterEvent;
    using CFrameWnd::dropEvent;

    bool canSave = true;
    bool toggled = false;
    TestChild *child;
    std::vector<std::string> log;
    std::vector<int> messages;
    std::vector<int> ticks;
    std::vector<QStringList> drops;

protected:
    void OnMessage(int message) override { messages.push_back(message); }
    void OnTimer(int id) override { ticks.push_back(id); }
    void OnDropFiles(const QStringList &paths) override { drops.push_back(paths); }

private:
    CStringTable m_strings;
};
