/*
 * Qt Test suite for ImageView, the card grid of images, and its QImageListItemDelegate. Each test
 * gets a fresh ImageListModel and a shown, exposed TestView that uses a delegate sized to the
 * view's grid. fill inserts lettered items, so order() reads the model as a string such as "ABCD".
 * The drag tests send DragEnter, DragMove and Drop events straight to the viewport, with mime data
 * built from the current selection, then check the one-pixel drop marker and the resulting order.
 * Other tests grab the viewport and inspect pixels for the empty-list help and long titles, watch
 * topItemChanged while scrolling, and drive the delegate's setEditorData and setModelData with
 * hand-built editors.
 */
#include <QApplication>
#include <QComboBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "imagelistmodel.h"
#include "imageview.h"
#include "qimagelistitemdelegate.h"

// The offscreen platform runs no drag-and-drop session, so a drag's source cannot be this view;
// this view is told instead whether the drag under the pointer is its own, and takes such a drag
// in as the item view does for its own drags.
class TestView : public ImageView
{
public:
    // True treats every synthetic drag as the view's own; foreignDragShowsNoMarker sets it to
    // false.
    bool ownDrag = true;

protected:
    // ImageView asks this for each drop event instead of checking the event's source.
    bool isOwnDrag(const QDropEvent*) const override { return ownDrag; }
    // An own drag is accepted and put straight into DraggingState, the state an item view enters
    // for its own drags, so the following move and drop events are handled as an internal move;
    // foreign drags go to ImageView's own handling.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!ownDrag) {
            ImageView::dragEnterEvent(event);
            return;
        }
        event->accept();
        setState(DraggingState);
    }
};

class TestImageView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dropReorders_data();
    void dropReorders();
    void foreignDragShowsNoMarker();
    void dragLeaveClearsMarker();
    void emptyListHelp();
    void topItemChanged();
    void longTitleStaysInCard();
    void mapperToEditor_data();
    void mapperToEditor();
    void mapperFromEditor_data();
    void mapperFromEditor();

private:
    void fill(int count);
    QPoint pointIn(int row, const QString& where) const;
    QString order() const;
    void sendDrag(QEvent::Type type, const QPoint& pos);

    ImageListModel* model = nullptr;
    TestView* view = nullptr;
    QMimeData* mime = nullptr;
};

void TestImageView::init()
{
    model = new ImageListModel;
    view = new TestView;
    // The delegate takes the grid size when it is built, before the model is set.
    view->setItemDelegate(new QImageListItemDelegate(view->gridSize(), view));
    view->setModel(model);
    view->resize(600, 400);
    view->show();
    // Waiting for exposure gives the view real geometry, which visualRect, indexAt and the
    // viewport grabs depend on.
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void TestImageView::cleanup()
{
    delete view;
    delete model;
    // sendDrag creates mime lazily, and it is deleted and nulled here so the next test builds its
    // own from its own selection.
    delete mime;
    mime = nullptr;
}

void TestImageView::fill(int count)
{
    for (int i = 0; i < count; ++i) {
        QSharedPointer<ImageItem> item(
            new LocalImage(QStringLiteral("/pictures/%1.jpg").arg(QChar(u'A' + i))));
        item->setTitle(QString(QChar(u'A' + i)));
        model->insert(item);
    }
    // Processing events lets the view lay out the new rows before positions are taken.
    QApplication::processEvents();
}

QString TestImageView::order() const
{
    QString text;
    // Titles are joined in model order, so moving B behind D in ABCD gives "ACDB".
    for (const auto& item : model->allItems())
        text += item->title();
    return text;
}

QPoint TestImageView::pointIn(int row, const QString& where) const
{
    const QRect r = view->visualRect(model->index(row, 0));
    // "left" and "right" are 5 pixels inside the item's edge at its vertical centre, so they fall
    // in its left or right half.
    if (where == QLatin1String("left"))
        return QPoint(r.left() + 5, r.center().y());
    if (where == QLatin1String("right"))
        return QPoint(r.right() - 5, r.center().y());
    if (where == QLatin1String("after"))
        return QPoint(r.right() + 30, r.center().y()); // beside the item, where no item is
    return QPoint(r.center().x(), r.bottom() + 40);    // below the item, where no item is
}

void TestImageView::sendDrag(QEvent::Type type, const QPoint& pos)
{
    // The mime data is built once, from the selection at the first event, and reused for enter,
    // move and drop within one test.
    if (!mime)
        mime = model->mimeData(view->selectionModel()->selectedIndexes());
    if (type == QEvent::Drop) {
        QDropEvent event(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    } else {
        QDragMoveEvent event(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier, type);
        QApplication::sendEvent(view->viewport(), &event);
    }
}

void TestImageView::dropReorders_data()
{
    // Each row gives the selected rows, the target row and where in it the pointer is, the
    // expected titles after the drop, and which item's edge shows the marker. For example,
    // dropping B (row 1) on D's right half gives "ACDB" with the marker on D's right edge. Its
    // left half gives "ACBD". Rows A and C moved to the end keep their relative order, giving
    // "BDAC".
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("markerRow");
    QTest::addColumn<bool>("markerRight");

    QTest::newRow("right half of the last item") << QList<int>{1} << 3 << "right"
                                                 << "ACDB" << 3 << true;
    QTest::newRow("left half of the last item") << QList<int>{1} << 3 << "left"
                                                << "ACBD" << 3 << false;
    QTest::newRow("below the last row") << QList<int>{0} << 3 << "below"
                                        << "BCDA" << 3 << true;
    QTest::newRow("beside the last item") << QList<int>{1} << 3 << "after"
                                          << "ACDB" << 3 << true;
    QTest::newRow("left half of the first item") << QList<int>{2} << 0 << "left"
                                                 << "CABD" << 0 << false;
    QTest::newRow("two items to the end") << QList<int>{0, 2} << 3 << "right"
                                          << "BDAC" << 3 << true;
    QTest::newRow("two items before another") << QList<int>{2, 3} << 1 << "left"
                                              << "ACDB" << 1 << false;
}

void TestImageView::dropReorders()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, row);
    QFETCH(QString, where);
    QFETCH(QString, order);
    QFETCH(int, markerRow);
    QFETCH(bool, markerRight);

    fill(4);
    // Select adds to the selection without clearing it, so several rows can move together.
    for (int r : selected)
        view->selectionModel()->select(model->index(r, 0), QItemSelectionModel::Select);
    const QPoint pos = pointIn(row, where);

    sendDrag(QEvent::DragEnter, pos);
    sendDrag(QEvent::DragMove, pos);
    // After DragMove, the marker must be a one-pixel-wide line as tall as the marked item, on its
    // left or right edge; after the drop it must be gone.
    const QRect item = view->visualRect(model->index(markerRow, 0));
    const QRect marker = view->dropIndicator();
    QVERIFY(marker.isValid());
    QCOMPARE(marker.width(), 1);
    QCOMPARE(marker.height(), item.height());
    QCOMPARE(marker.left(), markerRight ? item.right() : item.left());

    sendDrag(QEvent::Drop, pos);
    QCOMPARE(this->order(), order);
    QVERIFY(!view->dropIndicator().isValid());
}

void TestImageView::foreignDragShowsNoMarker()
{
    fill(3);
    // The mime data still comes from this model, but with ownDrag false the view must neither show
    // a marker nor reorder anything.
    view->ownDrag = false;
    view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::Select);
    const QPoint pos = pointIn(2, QStringLiteral("right"));
    sendDrag(QEvent::DragEnter, pos);
    sendDrag(QEvent::DragMove, pos);
    QVERIFY(!view->dropIndicator().isValid());
    sendDrag(QEvent::Drop, pos);
    QCOMPARE(order(), QStringLiteral("ABC"));
}

void TestImageView::dragLeaveClearsMarker()
{
    fill(3);
    view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::Select);
    const QPoint pos = pointIn(2, QStringLiteral("left"));
    sendDrag(QEvent::DragEnter, pos);
    sendDrag(QEvent::DragMove, pos);
    QVERIFY(view->dropIndicator().isValid());
    // A drag that leaves the viewport must clear the marker and leave the order untouched.
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    QVERIFY(!view->dropIndicator().isValid());
    QCOMPARE(order(), QStringLiteral("ABC"));
}

namespace {

// Scans row by row and returns the first y with any pixel unlike the background, or -1 when the
// whole image is background.
int firstTextRow(const QImage& image, const QColor& background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                return y;
        }
    }
    return -1;
}

} // namespace

void TestImageView::emptyListHelp()
{
    const QImage image = view->viewport()->grab().toImage();
    // The help text is laid out at 80% of the viewport width, so the text should keep about a
    // tenth of the width free on each side.
    QCOMPARE(view->helpDocument().textWidth(), view->viewport()->width() * 0.8);
    // The help's pictures are our toolbar icons.
    QVERIFY(!QPixmap(QStringLiteral(":/toolbar/add_24.png")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/toolbar/prop_24.png")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/toolbar/publish_24.png")).isNull());

    // Find the text's bounding box in the grey of the help text.
    const QColor background = image.pixelColor(0, 0);
    // Every pixel that differs from the background widens box, giving the bounding rectangle of
    // the drawn help.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!box.isEmpty());
    const int width = view->viewport()->width();
    // One pixel of slack on each side: for a 580-pixel viewport, text may span x 57 to 523.
    QVERIFY2(
        box.left() >= width / 10 - 1 && box.right() <= width - width / 10 + 1,
        qPrintable(QStringLiteral("text spans %1..%2 of %3").arg(box.left()).arg(box.right()).arg(width)));
    // The help is centred vertically. A 380-pixel viewport and a 200-pixel document give top 90,
    // so the first text pixel must fall in 90..109.
    const int top = (view->viewport()->height() - int(view->helpDocument().size().height())) / 2;
    QVERIFY(box.top() >= top && box.top() < top + 20);

    // A low viewport shows the help from its top, not cut off above it: its first text row is
    // where the document alone, drawn at the top, has it.
    view->resize(600, 60);
    QApplication::processEvents();
    const QImage low = view->viewport()->grab().toImage();
    // At 60 pixels high the document is taller than the viewport, so centring would give a
    // negative top; the view must then draw it from the top.
    QVERIFY(view->helpDocument().size().height() > view->viewport()->height());
    // The reference image has the same size, is filled with the background, and has the document
    // drawn at its origin, so matching first text rows means no upward offset.
    QImage alone(low.size(), low.format());
    alone.fill(background);
    {
        QPainter painter(&alone);
        // helpDocument hands out a const reference, while drawContents is not const, hence the
        // cast.
        const_cast<QTextDocument&>(view->helpDocument()).drawContents(&painter);
    }
    QCOMPARE(firstTextRow(low, background), firstTextRow(alone, background));

    // Once the model has an item, the viewport must show something other than the empty-list help.
    fill(1);
    const QImage withItem = view->viewport()->grab().toImage();
    QVERIFY(withItem != image);
}

void TestImageView::topItemChanged()
{
    // 26 items in a 300 by 250 view are enough rows to give the vertical scroll bar a range.
    fill(26);
    view->resize(300, 250);
    QApplication::processEvents();
    QSignalSpy spy(view, &ImageView::topItemChanged);
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // rowStep is one grid cell height, the distance that moves the top of the viewport into the
    // next row.
    const int rowStep =
        view->visualRect(model->index(2, 0)).top() == view->visualRect(model->index(0, 0)).top()
            ? view->gridSize().height()
            : view->gridSize().height();
    // The spy sees topItemChanged with the index at the viewport's top-left; it fires only when
    // that index changes.
    bar->setValue(10);
    QCOMPARE(spy.size(), 1);
    const QModelIndex first = spy.takeFirst().at(0).value<QModelIndex>();
    bar->setValue(30); // still inside the same cell
    QCOMPARE(spy.size(), 0);
    bar->setValue(10 + rowStep);
    QCOMPARE(spy.size(), 1);
    const QModelIndex second = spy.takeFirst().at(0).value<QModelIndex>();
    QVERIFY(second.row() > first.row());
    QCOMPARE(view->indexAt(QPoint(0, 0)), second);
}

void TestImageView::longTitleStaysInCard()
{
    fill(1);
    // Setting column 0 sets the card's title, which the delegate must wrap and clip inside the
    // card.
    model->setData(model->index(0, 0),
                   QStringLiteral("A headline far too long for one card, with many words that wrap over "
                                  "several lines and still do not fit into the room under the picture"));
    const QImage image = view->viewport()->grab().toImage();
    const QRect card = view->visualRect(model->index(0, 0));
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels with grey level 60 or less count as text; each must lie at least 16
            // pixels inside the card's sides and above its bottom, and at least one must exist.
            if (qGray(image.pixel(x, y)) > 60)
                continue;
            ++black;
            QVERIFY2(x >= card.left() + 16 && x <= card.right() - 16 && y <= card.bottom() - 16,
                     qPrintable(QStringLiteral("text at %1,%2 outside the card's text room").arg(x).arg(y)));
        }
    }
    QVERIFY(black > 0);
}

namespace {

QComboBox* effectBox(QWidget* parent)
{
    // As the window fills it: the gallery's own direction stores no effect of the item's own.
    auto* box = new QComboBox(parent);
    box->addItem(QStringLiteral("Down (default)"), QString());
    box->addItem(QStringLiteral("Left"), QStringLiteral("left"));
    box->addItem(QStringLiteral("Random"), QStringLiteral("random"));
    // Each entry is tagged with its direction under EffectDirectionRole, found by a
    // case-insensitive prefix match of the text, so "down" finds "Down (default)". This lets an
    // item that stores "down" map to the default entry.
    for (const char* direction : {"down", "left", "random"})
        box->setItemData(
            box->findText(QString::fromLatin1(direction), Qt::MatchStartsWith | Qt::MatchFixedString),
            QString::fromLatin1(direction), QImageListItemDelegate::EffectDirectionRole);
    return box;
}

} // namespace

void TestImageView::mapperToEditor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // Segment values outside the spin box's 1..99 show the delegate's default of 7, while 99 shows
    // as stored.
    QTest::newRow("segments 0") << int(ImageListModel::SegmentsColumn) << QVariant(0) << "7";
    QTest::newRow("segments 100") << int(ImageListModel::SegmentsColumn) << QVariant(100) << "7";
    QTest::newRow("segments 99") << int(ImageListModel::SegmentsColumn) << QVariant(99) << "99";
    // An empty effect and a stored "down" both select the default entry, through its
    // EffectDirectionRole tag in the latter case.
    QTest::newRow("empty effect") << int(ImageListModel::EffectColumn) << QVariant(QString())
                                  << "Down (default)";
    QTest::newRow("effect") << int(ImageListModel::EffectColumn) << QVariant(QStringLiteral("left"))
                            << "Left";
    QTest::newRow("default named by the item")
        << int(ImageListModel::EffectColumn) << QVariant(QStringLiteral("down")) << "Down (default)";
    // The editable target box shows the stored text, so an empty target clears the preset
    // "_blank".
    QTest::newRow("empty target") << int(ImageListModel::TargetColumn) << QVariant(QString()) << "";
    QTest::newRow("target") << int(ImageListModel::TargetColumn) << QVariant(QStringLiteral("_self"))
                            << "_self";
}

void TestImageView::mapperToEditor()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    fill(1);
    model->setData(model->index(0, column), value);
    // The grid size does not matter when mapping editor values, so it is given the largest int.
    QImageListItemDelegate delegate(QSize(2147483647, 2147483647));
    delegate.setDefaultSegments(7);
    QWidget parent;
    QWidget* editor;
    if (column == ImageListModel::SegmentsColumn) {
        auto* spin = new QSpinBox(&parent);
        spin->setRange(1, 99);
        editor = spin;
    } else if (column == ImageListModel::EffectColumn) {
        editor = effectBox(&parent);
    } else {
        auto* box = new QComboBox(&parent);
        box->setEditable(true);
        box->addItems({QStringLiteral("_blank"), QStringLiteral("_self")});
        box->setCurrentIndex(0);
        editor = box;
    }
    // setEditorData chooses its handling from the editor's type and the index's column.
    delegate.setEditorData(editor, model->index(0, column));
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        QCOMPARE(spin->text(), shown);
    else
        QCOMPARE(static_cast<QComboBox*>(editor)->currentText(), shown);
}

void TestImageView::mapperFromEditor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("written");
    // Showing the default for an empty effect must not pin it on the item.
    QTest::newRow("default left alone") << "" << 0 << "" << false;
    // Choosing the default over "left" stores an empty effect. With "down" stored, choosing the
    // default keeps "down" and writes nothing, because that entry's direction matches.
    QTest::newRow("default chosen over another") << "left" << 0 << "" << true;
    QTest::newRow("default named by the item, unchanged") << "down" << 0 << "down" << false;
    QTest::newRow("other chosen") << "" << 2 << "random" << true;
    QTest::newRow("unchanged") << "left" << 1 << "left" << false;
}

void TestImageView::mapperFromEditor()
{
    QFETCH(QString, stored);
    QFETCH(int, choice);
    QFETCH(QString, result);
    QFETCH(bool, written);
    fill(1);
    const QModelIndex index = model->index(0, ImageListModel::EffectColumn);
    model->setData(index, stored);
    // The spy starts after the initial setData, so it counts only the delegate's write; written
    // says whether exactly one itemChanged must follow.
    QSignalSpy changes(model, qOverload<const QModelIndex&>(&ImageListModel::itemChanged));
    QImageListItemDelegate delegate(QSize(2147483647, 2147483647));
    QWidget parent;
    QComboBox* box = effectBox(&parent);
    delegate.setEditorData(box, index);
    box->setCurrentIndex(choice);
    delegate.setModelData(box, model, index);
    QCOMPARE(model->item(0)->effect(), result);
    QCOMPARE(changes.size(), written ? 1 : 0);
}

QTEST_MAIN(TestImageView)
#include "tst_imageview.moc"
