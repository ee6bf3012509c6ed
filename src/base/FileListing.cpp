#include "FileListing.h"

#include <QDir>

#include <algorithm>

namespace FileListing {

QStringList matching(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    QStringList names = dir.entryList();
    // Name order ignoring case; names equal but for case keep the
    // case-sensitive order, so the listing is the same on every run.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace FileListing
