#pragma once

#include <StandIn/Storage.h>

#include <QSize>
#include <QString>

namespace Zelnor::Bench {

/// \a count presets, each in one format group and one device group, named "Preset 1" and so on.
StandIn::PresetCatalog SyntheticCatalog(int count);

/// The names of the presets of SyntheticCatalog(count).
std::vector<std::string> SyntheticNames(int count);

/// The search texts that a keystroke benchmark types in turn, \a keystroke counting from 0. Each holds the
/// other or is held by it, as while a user types and deletes; they match 111 and 1,112 of 10,000 names.
QString SearchText(std::size_t keystroke);

/// What the floors take of the browser's shape, from a shown browser: the size of its window and of its
/// Search tree, the height of its rows, the widths that it elides a row's texts to, alone and in a group,
/// and the description of the presets of SyntheticCatalog().
struct BrowserShape
{
    QSize window;
    QSize searchTree;
    int rowHeight;
    int textWidth;
    int groupTextWidth;
    QString description;
};
const BrowserShape& ShownBrowser();

} // namespace Zelnor::Bench
