#pragma once

#include <QValidator>

// A text box of one line, as the desktop's single-line edit boxes are: a
// pasted or dropped text keeps only what comes before its first line break,
// and a text set from a stored value is cut there too. The boxes' values go
// into console script lines, where a line break would start a command of its
// own.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
        qsizetype first = 0;
        while (first < input.size() && !isBreak(input.at(first)))
            ++first;
        if (first == input.size())
            return Acceptable;
        // The inserted text ends at the cursor: drop the rest of it from its
        // first line break on and keep what followed the insertion.
        qsizetype end = qBound(first + 1, qsizetype(pos), input.size());
        input.remove(first, end - first);
        qsizetype next = first;
        while (next < input.size() && !isBreak(input.at(next)))
            ++next;
        input.truncate(next);
        pos = int(first);
        return Acceptable;
    }
};
