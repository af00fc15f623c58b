/*
 * Holds the fixed table of navigation entries and looks them up by digit or by path.
 * currentNavItem tries isCurrentPath on the entries in table order, and isOrganiseHeaderCurrent
 * builds on its answer. Returned pointers lead into a static table, so callers do not own them.
 */
#include "ui/shell/navigation_items.h"

#include <QString>

namespace gw {

const std::array<NavItem, 9>& navItems() {
    static const std::array<NavItem, 9> items{{
        {1, "/", "nav.today", "house", true, false},
        {2, "/plan", "nav.plan", "calendar-check", true, false},
        {3, "/projects", "nav.projects", "folder-kanban", true, true},
        {4, "/tasks", "nav.tasks", "square-check-big", true, true},
        {5, "/habits", "nav.habits", "sprout", true, true},
        {6, "/calendar", "nav.calendar", "calendar-days", false, false},
        {7, "/parking", "nav.parking", "square-parking", true, false},
        {8, "/summary", "nav.summary", "sparkles", false, false},
        {9, "/settings", "nav.settings", "settings", true, false},
    }};
    return items;
}

const NavItem* navItemForDigit(int digit) {
    if (digit < 1 || digit > static_cast<int>(navItems().size()))
        return nullptr;
    // Digit 3 reads index 2, so the table must stay in digit order without gaps.
    return &navItems()[static_cast<std::size_t>(digit - 1)];
}

bool isCurrentPath(QStringView itemPath, QStringView currentPath) {
    if (itemPath == u"/" || currentPath == itemPath)
        return currentPath == itemPath;
    // The slash after the prefix keeps "/planner" from matching "/plan", while "/plan/x" does
    // match.
    return currentPath.startsWith(itemPath) && currentPath.mid(itemPath.size()).startsWith(u'/');
}

const NavItem* currentNavItem(QStringView currentPath) {
    for (const auto& item : navItems()) {
        if (isCurrentPath(QString::fromLatin1(item.path), currentPath))
            return &item;
    }
    return nullptr;
}

bool isOrganiseHeaderCurrent(bool open, QStringView currentPath) {
    const NavItem* item = currentNavItem(currentPath);
    return !open && item && item->inOrganise;
}

} // namespace gw
