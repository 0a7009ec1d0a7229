#pragma once

#include <functional>

class QAccessibleEvent;
class QString;

// Announcements to assistive technology. Qt drops them while no screen reader listens; an
// observer (a test, in place of the screen reader) sees every one of them.
using AccessibilityObserver = std::function<void(QAccessibleEvent &event)>;

// Whether anyone listens, so that a window can spare itself describing what nobody reads.
bool AccessibilityWanted();
void AnnounceAccessibility(QAccessibleEvent &event);
// Returns the observer it replaces; an empty one removes it.
AccessibilityObserver SetAccessibilityObserver(AccessibilityObserver observer);

// The name assistive technology gives the application: its display name, where Qt would give the
// application name that the settings are kept under.
void SetAccessibleApplicationName(const QString &name);
