#pragma once

#include <QImage>
#include <QToolBar>

#include <span>

class CCmdTarget;
class CStringTable;

// A toolbar built from a toolbar resource: a list of command numbers (ToolSeparator between
// groups) and a strip of button pictures, one per button in button order.
class CToolBar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 16;
    static constexpr int ButtonHeight = 15;

    explicit CToolBar(QWidget *parent = nullptr);

    // Tooltips are the text after the line break of each command's string, fly-by prompts the
    // text before it; a click runs the command through the owner.
    void LoadToolBar(std::span<const int> buttons, const QImage &strip, const CStringTable &strings,
                     CCmdTarget &owner);
    void UpdateButtons(CCmdTarget &owner);
};
