#include "MapLists.h"

#include "CatalogueFiles.h"
#include "MapListsView.h"
#include "MapNames.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "TextFileWriter.h"
#include "TextLineReader.h"
#include "TextRules.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

const QString MapLists::LoadFailedText = QStringLiteral("Error");
const QString MapLists::SelectionFailedText = QStringLiteral("Error opening mapsel.txt");
const QString MapLists::LoadFailedTitle = QStringLiteral("Error");
const QString MapLists::SaveFailedText = QStringLiteral("Error writing mapsel.txt");
const QString MapLists::SaveFailedTitle = QStringLiteral("Warning");

MapLists::MapLists(QString dataDir, MapRecordFile& records, MapRecord& buffer, Prompter& prompter)
    : m_dataDir(std::move(dataDir)), m_records(records), m_buffer(buffer), m_prompter(prompter) {}

QString MapLists::availableCaption(qsizetype count) {
    return QString::number(count) + QStringLiteral(" Available Maps");
}

QString MapLists::selectedCaption(qsizetype count) {
    return QString::number(count) + QStringLiteral(" Maps Selected");
}

bool MapLists::before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

namespace {

// For every 8-bit character, its place in the order of before(): equal
// places for characters equal without regard to case. Comparing two 8-bit
// names place by place, then by length, orders them as before() does.
const std::array<uchar, 256>& placesOfLatin1() {
    static const std::array<uchar, 256> places = [] {
        std::array<int, 256> chars{};
        for (int c = 0; c < 256; ++c)
            chars[size_t(c)] = c;
        const auto text = [](int c) { return QString(QChar(char16_t(c))); };
        std::stable_sort(chars.begin(), chars.end(),
                         [&](int a, int b) { return MapLists::before(text(a), text(b)); });
        std::array<uchar, 256> out{};
        uchar place = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0 && MapLists::before(text(chars[i - 1]), text(chars[i])))
                ++place;
            out[size_t(chars[i])] = place;
        }
        // Letters equal but for case share a place: one up still fits a byte.
        Q_ASSERT(place < 255);
        return out;
    }();
    return places;
}

inline unsigned codeOf(char c) {
    return uchar(c);
}
inline unsigned codeOf(char16_t c) {
    return c;
}

// The order of before() over names of 8-bit characters, as the positions
// of the names in sorted order; ties keep their order. nameAt(i) gives name
// i's characters and length, `total` their sum. Empty when a name holds a
// character beyond 8 bits, which the catalogue never does.
template <typename NameAt>
std::vector<qsizetype> orderOfLatin1(qsizetype count, qsizetype total, NameAt nameAt) {
    // Each name turned once into its places instead of folded again at every
    // comparison.
    const std::array<uchar, 256>& places = placesOfLatin1();
    // Places are stored one up, so that 0 ends a name: the first eight of
    // them, packed into one number, order most names without a look at the
    // rest, which lies elsewhere in memory.
    struct Item {
        quint64 prefix;
        qsizetype at, size, index;
    };
    // One buffer for every name's places and one table of items, both sized
    // once: growing them name by name cost more than the sort itself.
    std::vector<uchar> keys(static_cast<size_t>(total));
    std::vector<Item> items(static_cast<size_t>(count));
    uchar* key = keys.data();
    for (qsizetype i = 0; i < count; ++i) {
        const auto [chars, size] = nameAt(i);
        Item& item = items[size_t(i)];
        item = Item{0, key - keys.data(), size, i};
        for (qsizetype n = 0; n < size; ++n) {
            const unsigned c = codeOf(chars[n]);
            if (c > 0xff)
                return {};
            const uchar place = uchar(places[c] + 1);
            key[n] = place;
            if (n < 8)
                item.prefix = item.prefix << 8 | place;
        }
        key += size;
        // An empty name keeps 0 (a shift by all 64 bits is undefined).
        if (size > 0 && size < 8)
            item.prefix <<= 8 * (8 - size);
    }
    const uchar* k = keys.data();
    std::sort(items.begin(), items.end(), [k](const Item& a, const Item& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const qsizetype common = std::min(a.size, b.size);
        if (common > 8) {
            const int c = std::memcmp(k + a.at + 8, k + b.at + 8, size_t(common - 8));
            if (c != 0)
                return c < 0;
        }
        return a.size != b.size ? a.size < b.size : a.index < b.index;
    });
    std::vector<qsizetype> order(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        order[size_t(i)] = items[size_t(i)].index;
    return order;
}

} // namespace

void MapLists::sort(QStringList& entries) {
    qsizetype total = 0;
    for (const QString& entry : std::as_const(entries))
        total += entry.size();
    const std::vector<qsizetype> order = orderOfLatin1(entries.size(), total, [&](qsizetype i) {
        const QString& entry = entries.at(i);
        return std::pair(reinterpret_cast<const char16_t*>(entry.constData()), entry.size());
    });
    if (order.empty() && !entries.isEmpty()) {
        // Names beyond 8 bits take the slow way.
        std::stable_sort(entries.begin(), entries.end(), before);
        return;
    }
    QStringList sorted(entries.size());
    QString* out = sorted.data();
    QString* in = entries.data();
    for (size_t i = 0; i < order.size(); ++i)
        out[i].swap(in[order[i]]);
    entries = std::move(sorted);
}

qsizetype MapLists::insertPosition(const QStringList& sortedEntries, const QString& entry) {
    return std::upper_bound(sortedEntries.begin(), sortedEntries.end(), entry, before) -
           sortedEntries.begin();
}

bool MapLists::availableMaps(MapNames& names) {
    bool ok = false;
    std::vector<qint32> ends;
    const QByteArray files = m_records.packedFiles(ends, m_buffer, &ok);
    names = MapNames();
    if (!ok)
        return false;
    // Sorted where they lie and copied once, in order, into the list's own
    // buffer.
    const char* chars = files.constData();
    const auto startOf = [&](qsizetype i) { return i == 0 ? qsizetype(0) : qsizetype(ends[size_t(i - 1)]); };
    const std::vector<qsizetype> order =
        orderOfLatin1(qsizetype(ends.size()), files.size(), [&](qsizetype i) {
            return std::pair(chars + startOf(i), ends[size_t(i)] - startOf(i));
        });
    names.chars.reserve(files.size());
    names.ends.reserve(order.size());
    for (const qsizetype i : order) {
        names.chars.append(QLatin1StringView(chars + startOf(i), ends[size_t(i)] - startOf(i)));
        names.ends.push_back(qint32(names.chars.size()));
    }
    return true;
}

MapLists::Selection MapLists::readSelection(QStringList& entries) {
    entries.clear();
    const QString path = CatalogueFiles::mapSel(m_dataDir);
    if (!CatalogueFiles::fileExists(path))
        return Selection::Missing;
    QStringList lines;
    if (!TextLineReader::read(path, lines))
        return Selection::Failed;
    for (const QString& line : lines) {
        const QString name = TextRules::trimBlanks(line);
        if (name.isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        bool ok = false;
        const int record = m_records.find(name, m_buffer, &ok);
        if (!ok)
            return Selection::Failed;
        if (record != -1)
            entries.append(line);
    }
    return Selection::Read;
}

QString MapLists::loadFailedText() const {
    // The specified box says only "Error"; the file and the reason follow it.
    return LoadFailedText + QStringLiteral("\r\r") + QDir::toNativeSeparators(m_records.path()) +
           TextRules::BoxBreak + m_records.errorString();
}

bool MapLists::load(MapListsView& view) {
    MapNames available;
    const bool availableOk = availableMaps(available);
    const qsizetype availableCount = available.size();
    const QString first = available.isEmpty() ? QString() : available.at(0);
    view.setAvailableNames(std::move(available));
    if (!availableOk) {
        m_prompter.tell(loadFailedText(), LoadFailedTitle, Prompter::Icon::Critical);
        return false;
    }
    if (availableCount > 0) {
        view.selectAvailableMap(0);
        bool ok = false;
        const int record = m_records.find(first, m_buffer, &ok);
        if (!ok) {
            m_prompter.tell(loadFailedText(), LoadFailedTitle, Prompter::Icon::Critical);
            return false;
        }
        view.setCurrentMapRecord(record);
    }

    QStringList selected;
    const Selection state = readSelection(selected);
    if (state != Selection::Missing)
        view.setSelectedMaps(selected);
    if (state == Selection::Failed) {
        m_prompter.tell(SelectionFailedText, LoadFailedTitle, Prompter::Icon::Critical);
        return false;
    }
    if (state == Selection::Read && !selected.isEmpty())
        view.selectSelectedMap(0);
    view.setMapCaptions(availableCaption(availableCount), selectedCaption(view.selectedMapCount()));
    return true;
}

bool MapLists::save(const QStringList& selectedEntries) {
    TextFileWriter writer(CatalogueFiles::mapSel(m_dataDir));
    for (const QString& entry : selectedEntries)
        writer.line(entry);
    if (writer.commit())
        return true;
    m_prompter.tell(SaveFailedText, SaveFailedTitle, Prompter::Icon::Critical);
    return false;
}
