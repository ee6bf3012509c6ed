#pragma once

#include <QCheckBox>

// A check box that code can grey (value 2) but that the user's click only
// ever ticks or clears: a greyed box becomes ticked, a ticked one clear.
class TriStateCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TriStateCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};
