#pragma once

class QWidget;

// Keeps the controls of a page or dialog at the top instead of spreading them over its height.
void KeepControlsAtTop(QWidget *root);
