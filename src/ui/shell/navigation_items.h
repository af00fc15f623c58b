#pragma once

#include <QStringView>

#include <array>

namespace gw {

// The screens the navigation lists, in their fixed order; the digit is also the keyboard
// shortcut's.
struct NavItem {
    int digit;
    const char* path;
    const char* textKey;
    const char* icon;
    bool inBottomBar; // the narrow layout's bar
    bool inOrganise;  // under the sidebar's collapsible Organise header
};

const std::array<NavItem, 9>& navItems();

// The item with that digit (1 to 9), or null.
const NavItem* navItemForDigit(int digit);

// Whether a sidebar entry for `itemPath` looks current on `currentPath`: Today only on exactly
// "/", any other entry also on the paths below its own.
bool isCurrentPath(QStringView itemPath, QStringView currentPath);

// The navigation item current on `currentPath`, or null.
const NavItem* currentNavItem(QStringView currentPath);

// A collapsed Organise header stands in for its hidden items.
bool isOrganiseHeaderCurrent(bool open, QStringView currentPath);

} // namespace gw
