/*
 * Tests for `ImageListModel`: moving selected rows by a step or onto a target row, sorting by each
 * key, reading and editing per-column data, flags, lookup, removal, and how a `Gallery` marks its
 * project as changed. `fill` inserts items titled "A", "B" and so on, and `order` reads the titles
 * back as one string, so each expected order is a short string. Persistent indexes are taken
 * before each move or sort so the tests can check that the model moves them with their items. The
 * `Gallery` test relies on the model being owned by the gallery, whose change flag reacts to the
 * model's edits.
 */
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include "gallery.h"
#include "imagelistmodel.h"

using Rows = QList<int>;

namespace {

// A model holding items whose titles are "A", "B", ... so an order reads as a string.
void fill(ImageListModel& model, int count)
{
    // Titles come from 'A' + i, so the count must stay within the alphabet; the paths /img/0.jpg,
    // /img/1.jpg ... are what `findItemByFilename` looks up later.
    for (int i = 0; i < count; ++i) {
        auto item = QSharedPointer<ImageItem>(new LocalImage(QStringLiteral("/img/%1.jpg").arg(i)));
        item->setTitle(QString(QChar('A' + i)));
        model.insert(item);
    }
}

QString order(const ImageListModel& model)
{
    QString s;
    for (int row = 0; row < model.rowCount(); ++row)
        s += model.item(row)->title();
    return s;
}

QModelIndexList indexes(const ImageListModel& model, const Rows& rows)
{
    QModelIndexList list;
    for (int row : rows)
        list << model.index(row, 0);
    return list;
}

} // namespace

class TestImageListModel : public QObject
{
    Q_OBJECT

private slots:
    void moveByDelta_data();
    void moveByDelta();
    void moveToTarget_data();
    void moveToTarget();
    void moveOne_data();
    void moveOne();
    void sortKeys_data();
    void sortKeys();
    void dataAndSetData();
    void flagsAndRemove();
    void galleryTracksChanges();
};

// Each selected row moves by `delta`, and the rows between them keep their relative places: rows 1
// and 3 going up turn ABCDEF into BADCEF. If any selected row would leave the list, nothing moves
// and false is expected, as for a block already at the top. `selectedAfter` follows the order in
// which the rows were given, not row order.
void TestImageListModel::moveByDelta_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Rows>("selectedAfter");
    QTest::newRow("block at top stops") << Rows{0, 1} << -1 << false << "ABCDEF" << Rows{0, 1};
    QTest::newRow("gaps kept going up") << Rows{1, 3} << -1 << true << "BADCEF" << Rows{0, 2};
    QTest::newRow("last row down") << Rows{5} << 1 << false << "ABCDEF" << Rows{5};
    QTest::newRow("block down") << Rows{2, 3} << 1 << true << "ABECDF" << Rows{3, 4};
    QTest::newRow("unordered selection down") << Rows{3, 1} << 1 << true << "ACBEDF" << Rows{4, 2};
    QTest::newRow("zero delta") << Rows{2} << 0 << false << "ABCDEF" << Rows{2};
    QTest::newRow("empty") << Rows{} << 1 << false << "ABCDEF" << Rows{};
}

void TestImageListModel::moveByDelta()
{
    QFETCH(Rows, rows);
    QFETCH(int, delta);
    QFETCH(bool, moved);
    QFETCH(QString, expected);
    QFETCH(Rows, selectedAfter);
    ImageListModel model;
    fill(model, 6);
    QList<QPersistentModelIndex> persistent;
    for (const QModelIndex& idx : indexes(model, rows))
        persistent << idx;
    // A successful move must emit exactly one `layoutChanged` and a refused one none; the
    // persistent indexes checked after it depend on that signal's handling.
    QSignalSpy layout(&model, &ImageListModel::layoutChanged);

    QCOMPARE(model.move(indexes(model, rows), delta), moved);
    QCOMPARE(order(model), expected);
    QCOMPARE(layout.count(), moved ? 1 : 0);
    for (int i = 0; i < persistent.size(); ++i)
        QCOMPARE(persistent.at(i).row(), selectedAfter.at(i));
}

// The dragged rows are taken out and put back just before the target row, in the order the indexes
// were given: removing B and C from ABCDEF leaves ADEF, and inserting them before F gives ADEBCF.
// An invalid target index, written -1 here, appends them; for rows 4 and 0 that gives E then A at
// the end.
void TestImageListModel::moveToTarget_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("target"); // -1: below the last item
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Rows>("rowsAfter");
    QTest::newRow("rows 1,2 onto 5") << Rows{1, 2} << 5 << "ADEBCF" << Rows{3, 4};
    QTest::newRow("to the end in list order") << Rows{4, 0} << -1 << "BCDFEA" << Rows{4, 5};
    QTest::newRow("upwards") << Rows{3, 5} << 1 << "ADFBCE" << Rows{1, 2};
    // Dropping rows onto one of themselves is expected to change nothing.
    QTest::newRow("target among the dragged") << Rows{1, 2} << 2 << "ABCDEF" << Rows{1, 2};
}

void TestImageListModel::moveToTarget()
{
    QFETCH(Rows, rows);
    QFETCH(int, target);
    QFETCH(QString, expected);
    QFETCH(Rows, rowsAfter);
    ImageListModel model;
    fill(model, 6);
    QList<QPersistentModelIndex> persistent;
    for (const QModelIndex& idx : indexes(model, rows))
        persistent << idx;
    model.move(indexes(model, rows), target < 0 ? QModelIndex() : model.index(target, 0));
    QCOMPARE(order(model), expected);
    for (int i = 0; i < persistent.size(); ++i)
        QCOMPARE(persistent.at(i).row(), rowsAfter.at(i));
}

// With one index the item goes before the target's original item: moving row 1 (B) before row 4
// (E) gives ACDBEF, so B ends at row 3, not 4.
void TestImageListModel::moveOne_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rowAfter");
    QTest::newRow("4 before 1") << 4 << 1 << "AEBCDF" << 1;
    QTest::newRow("1 before 4") << 1 << 4 << "ACDBEF" << 3;
    QTest::newRow("to the end") << 1 << -1 << "ACDEFB" << 5;
    QTest::newRow("onto itself") << 2 << 2 << "ABCDEF" << 2;
}

void TestImageListModel::moveOne()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QFETCH(int, rowAfter);
    ImageListModel model;
    fill(model, 6);
    QPersistentModelIndex persistent = model.index(from, 0);
    model.move(model.index(from, 0), to < 0 ? QModelIndex() : model.index(to, 0));
    QCOMPARE(order(model), expected);
    QCOMPARE(persistent.row(), rowAfter);
}

// Items a, b, c and Z differ in title, path, size and date, so each key gives its own order: by
// path /b, /c, /d, /e gives cbaZ, by size 10, 20, 30, 40 gives bcZa, and by date the null date of
// Z comes first. Upper-case Z sorts before lower case in titles, and an unknown key leaves the
// insertion order.
void TestImageListModel::sortKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caption ascending") << 0 << int(Qt::AscendingOrder) << "Zabc";
    QTest::newRow("caption descending") << 0 << int(Qt::DescendingOrder) << "cbaZ";
    QTest::newRow("file name") << 1 << int(Qt::AscendingOrder) << "cbaZ";
    QTest::newRow("size") << 2 << int(Qt::AscendingOrder) << "bcZa";
    QTest::newRow("date, null first") << 3 << int(Qt::AscendingOrder) << "Zcba";
    QTest::newRow("unknown key keeps order") << 9 << int(Qt::AscendingOrder) << "abcZ";
}

void TestImageListModel::sortKeys()
{
    QFETCH(int, key);
    QFETCH(int, sortOrder);
    QFETCH(QString, expected);
    ImageListModel model;
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char* title;
        const char* url;
        qint64 size;
        QDateTime date;
    } items[] = {{"a", "/d.jpg", 40, now.addDays(2)},
                 {"b", "/c.jpg", 10, now.addDays(1)},
                 {"c", "/b.jpg", 20, now},
                 {"Z", "/e.jpg", 30, QDateTime()}};
    for (const auto& data : items) {
        auto item = QSharedPointer<ImageItem>(new LocalImage(QString::fromLatin1(data.url)));
        item->setTitle(QString::fromLatin1(data.title));
        item->setFileInfo(data.date, data.size);
        model.insert(item);
    }
    // The persistent index on item "a" must still point at "a" after sorting, wherever it ended
    // up.
    QPersistentModelIndex first = model.index(0, 0);
    model.sort(key, Qt::SortOrder(sortOrder));
    QCOMPARE(order(model), expected);
    QCOMPARE(model.item(first.row())->title(), QStringLiteral("a"));
}

void TestImageListModel::dataAndSetData()
{
    ImageListModel model;
    fill(model, 2);
    // `itemChanged` is overloaded, so `qOverload` picks the version taking a model index.
    QSignalSpy changed(&model, qOverload<const QModelIndex&>(&ImageListModel::itemChanged));
    QSignalSpy dataChanged(&model, &ImageListModel::dataChanged);

    // Columns 0 to 5 are title, description, effect, segments, target and link, in that order;
    // column 3 takes the text "7" and must store the integer 7.
    const QVariant values[] = {QStringLiteral("Head"), QStringLiteral("Para"),   QStringLiteral("left"),
                               QStringLiteral("7"),    QStringLiteral("_blank"), QStringLiteral("http://x")};
    for (int column = 0; column < 6; ++column)
        QVERIFY(model.setData(model.index(1, column), values[column]));
    // Each successful edit is expected to emit one `itemChanged` and one `dataChanged`, six of
    // each in all.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(dataChanged.count(), 6);
    const auto item = model.item(1);
    QCOMPARE(item->title(), QStringLiteral("Head"));
    QCOMPARE(item->description(), QStringLiteral("Para"));
    QCOMPARE(item->effect(), QStringLiteral("left"));
    QCOMPARE(item->segments(), 7);
    QCOMPARE(item->target(), QStringLiteral("_blank"));
    QCOMPARE(item->targetLink(), QStringLiteral("http://x"));

    QCOMPARE(model.data(model.index(1, 3)).typeId(), QMetaType::Int);
    QCOMPARE(model.data(model.index(1, 0)).typeId(), QMetaType::QString);
    // Column 6 is past the last column, and tool tips and invalid indexes give no data; setData is
    // refused for DisplayRole and for an invalid index, while the default role used above is
    // accepted.
    QVERIFY(!model.data(model.index(1, 6)).isValid());
    QVERIFY(!model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));

    // Placeholder until a thumbnail exists, then the turned thumbnail.
    QPixmap placeholder(10, 10);
    placeholder.fill(Qt::green);
    model.setPlaceholder(placeholder);
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).typeId(), QMetaType::QPixmap);
    // `item` shares the object held by the model, so giving it a thumbnail and a turn changes what
    // row 1 displays.
    item->setThumbnail(QImage(30, 20, QImage::Format_RGB32));
    item->setRotate(Rotate(90));
    // Row 0 has no thumbnail and shows the placeholder pixmap; row 1 shows its 30x20 thumbnail
    // turned a quarter, as a 20x30 `QImage`.
    QCOMPARE(model.data(model.index(1, 0), Qt::DecorationRole).value<QImage>().size(), QSize(20, 30));
}

void TestImageListModel::flagsAndRemove()
{
    ImageListModel model;
    fill(model, 4);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // Lookup is by exact path and is case-sensitive, giving the row or -1.
    QCOMPARE(model.findItemByFilename(QStringLiteral("/img/2.jpg")), 2);
    QCOMPARE(model.findItemByFilename(QStringLiteral("/IMG/2.jpg")), -1);

    QSignalSpy removed(&model, &ImageListModel::rowsRemoved);
    // Removing zero rows is expected to succeed without any `rowsRemoved` signal; removing two
    // rows from row 1 takes out B and C with a single signal.
    QVERIFY(model.removeRows(2, 0));
    QCOMPARE(removed.count(), 0);
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(order(model), QStringLiteral("AD"));
    QCOMPARE(removed.count(), 1);
}

void TestImageListModel::galleryTracksChanges()
{
    Gallery gallery;
    // `reset()` is expected to leave the gallery in an unchanged state before anything is added.
    gallery.reset();
    QVERIFY(!gallery.hasChanges());
    fill(*gallery.images(), 3);
    QVERIFY(gallery.hasChanges());

    // A thumbnail arriving repaints but is no change of the project.
    gallery.setChanged(false);
    // A bare `itemChanged` is what a finished thumbnail emits; it must not mark the project as
    // changed.
    gallery.images()->itemChanged(gallery.images()->item(0));
    QVERIFY(!gallery.hasChanges());

    // Setting the same title again still counts as an edit.
    QVERIFY(gallery.images()->setData(gallery.images()->index(0, 0), QStringLiteral("A")));
    QVERIFY(gallery.hasChanges());

    gallery.setChanged(false);
    // The integer overload moves row 2 up by one step; moves, sorts and removals must each mark
    // the project as changed again.
    gallery.images()->move(indexes(*gallery.images(), {2}), -1);
    QVERIFY(gallery.hasChanges());
    gallery.setChanged(false);
    gallery.images()->sort(0, Qt::DescendingOrder);
    QVERIFY(gallery.hasChanges());
    gallery.setChanged(false);
    gallery.images()->removeRows(0, 1);
    QVERIFY(gallery.hasChanges());
}

QTEST_MAIN(TestImageListModel)
#include "tst_imagelistmodel.moc"
