#pragma once

#include <QLabel>

// One headline on the strip. It reports a mouse button as soon as it goes
// down, with its own index, and leaves the rest to the bar.
class HeadlineLabel : public QLabel {
    Q_OBJECT
public:
    HeadlineLabel(int index, QWidget* parent);

    int index() const { return index_; }

signals:
    void pressed(int index, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int index_;
};
