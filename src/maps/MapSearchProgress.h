#pragma once

#include <QString>

// The progress window of the PK3 search: a header line and a status line.
// step() comes after every step of the search; the window repaints and
// handles pending events there so that the program stays responsive.
class MapSearchProgress {
public:
    virtual ~MapSearchProgress() = default;
    virtual void setHeader(const QString& text) = 0;
    virtual void setStatus(const QString& text) = 0;
    virtual void step() = 0;
};
