#pragma once

#include "SingleLineValidator.h"

// A one-line text box whose maximum length holds for what the user types,
// pastes or drops, never for what the program puts in: a stored or repaired
// text longer than the maximum is shown whole and can be shortened, but
// grows no further. An insertion that does not fit whole keeps as much of
// itself as fits.
class TypedLengthValidator : public SingleLineValidator {
public:
    TypedLengthValidator(int maxLength, qsizetype currentLength, QObject* parent)
        : SingleLineValidator(parent), m_max(maxLength), m_last(currentLength) {}

    int maxLength() const { return m_max; }

    // While set, every text is taken whole: the program's own writes.
    void takeWhole(bool whole) const { m_whole = whole; }

    State validate(QString& input, int& pos) const override {
        SingleLineValidator::validate(input, pos);
        const qsizetype size = input.size();
        if (m_whole || size <= m_max || size <= m_last) {
            m_last = size;
            return Acceptable;
        }
        // The box grew past its maximum by what was just inserted, which
        // ends at the cursor.
        const qsizetype room = qMax<qsizetype>(0, m_max - m_last);
        if (room == 0)
            return Invalid;
        const qsizetype end = qBound(qsizetype(0), qsizetype(pos), size);
        const qsizetype cut = qMin(size - m_last - room, end);
        input.remove(end - cut, cut);
        pos = int(end - cut);
        m_last = input.size();
        return Acceptable;
    }

private:
    int m_max;
    // The length of the text the box held after the last accepted change:
    // the validator sees only the text after a change.
    mutable qsizetype m_last;
    mutable bool m_whole = false;
};
