#include "toolkit/cmdtarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A child that owns commands 100..102 with an enabling rule, and 103 with a rule that only sets
// the check mark.
class ChildTarget : public CCmdTarget
{
public:
    explicit ChildTarget(Log &log)
        : m_log(log)
    {
        AddCommandRange(100, 103,
                        [this](int id) { m_log.push_back("child " + std::to_string(id)); });
        AddUpdateRange(100, 102, [this](CCmdUI &state) { state.Enable(allowed); });
        AddUpdate(103, [](CCmdUI &state) { state.SetCheck(1); });
    }
    bool allowed = true;

private:
    Log &m_log;
};

// A parent that offers every call to its child first, and owns 100 and 200 itself.
class ParentTarget : public CCmdTarget
{
public:
    explicit ParentTarget(Log &log)
        : child(log)
        , m_log(log)
    {
        AddCommand(100, [this] { m_log.push_back("parent 100"); });
        AddCommand(200, [this] { m_log.push_back("parent 200"); });
    }

    bool OnCmdMsg(int id, CmdCall call, CCmdUI *state) override
    {
        if (child.OnCmdMsg(id, call, state))
            return true;
        return CCmdTarget::OnCmdMsg(id, call, state);
    }

    ChildTarget child;

private:
    Log &m_log;
};

TEST(CommandRouting, ChildSeesCommandBeforeParent)
{
    Log log;
    ParentTarget parent(log);
    EXPECT_TRUE(parent.ExecuteCommand(100));
    EXPECT_TRUE(parent.ExecuteCommand(200));
    EXPECT_EQ(log, (Log{"child 100", "parent 200"}));
}

TEST(CommandRouting, DisabledCommandIsDroppedBeforeAnyHandler)
{
    Log log;
    ParentTarget parent(log);
    parent.child.allowed = false;
    // The parent has a handler for 100 too, but the child's rule has the last word.
    EXPECT_FALSE(parent.ExecuteCommand(100));
    EXPECT_FALSE(parent.ExecuteCommand(101));
    EXPECT_TRUE(log.empty());
}

TEST(CommandRouting, EnablingFollowsRuleOrElseHandler)
{
    struct Case
    {
        int Id;
        bool Allowed;
        bool Enabled;
        bool Checked;
    } cases[] = {
        {101, true, true, false},   // the child's rule enables
        {101, false, false, false}, // the child's rule disables
        {103, true, true, true},    // a rule that only checks: enabled because handled
        {200, true, true, false},   // no rule, a handler in the parent
        {300, true, false, false},  // nobody handles it
    };
    for (const Case &c : cases) {
        Log log;
        ParentTarget parent(log);
        parent.child.allowed = c.Allowed;
        const CCmdUI state = parent.QueryCommand(c.Id);
        EXPECT_EQ(state.IsEnabled(), c.Enabled) << c.Id;
        EXPECT_EQ(state.IsChecked(), c.Checked) << c.Id;
        EXPECT_TRUE(log.empty()) << "asking must not run the command " << c.Id;
    }
}

TEST(CommandRouting, UnhandledCommandReportsFalse)
{
    Log log;
    ParentTarget parent(log);
    EXPECT_FALSE(parent.ExecuteCommand(300));
    EXPECT_TRUE(log.empty());
}

class BaseTarget : public CCmdTarget
{
public:
    explicit BaseTarget(Log &log)
        : m_log(log)
    {
        AddCommand(500, [this] { m_log.push_back("base"); });
        AddCommand(501, [this] { m_log.push_back("base 501"); });
    }

protected:
    Log &m_log;
};

class DerivedTarget : public BaseTarget
{
public:
    explicit DerivedTarget(Log &log)
        : BaseTarget(log)
    {
        AddCommand(500, [this] { m_log.push_back("derived"); });
    }
};

TEST(CommandRouting, SubclassEntriesComeBeforeBaseEntries)
{
    Log log;
    DerivedTarget target(log);
    target.ExecuteCommand(500);
    target.ExecuteCommand(501);
    EXPECT_EQ(log, (Log{"derived", "base 501"}));
}

} // namespace
