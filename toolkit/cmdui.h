#pragma once

// The enabling state of one command as its rule sets it: enabled and check mark. A rule that never
// calls Enable leaves the decision to whether some target handles the command.
class CCmdUI
{
public:
    explicit CCmdUI(int id)
        : m_id(id)
    {}

    int ID() const { return m_id; }

    void Enable(bool on = true)
    {
        m_enabled = on;
        m_enableChanged = true;
    }
    void SetCheck(int check = 1) { m_checked = check != 0; }

    bool IsEnabled() const { return m_enabled; }
    bool IsChecked() const { return m_checked; }
    bool EnableChanged() const { return m_enableChanged; }

private:
    int m_id;
    bool m_enabled = false;
    bool m_checked = false;
    bool m_enableChanged = false;
};
