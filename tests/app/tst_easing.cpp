/*
 * Checks the C++ easing curves against the player's JavaScript ones. sameCurvesAsThePlayer runs
 * the player script under Node.js in a vm context with a stub window, samples every function on
 * window.tesra.easing at 65 points, and compares the names and the values. endsAndUnknownNames
 * checks that each curve starts at 0 and ends at 1, and that unknown names are refused.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "easing.h"

// The transition plots are drawn from our port of the player's curves: both must agree, or the icons
// show curves the visitor never sees.
class TestEasing : public QObject
{
    Q_OBJECT

private slots:
    void sameCurvesAsThePlayer();
    void endsAndUnknownNames();
};

void TestEasing::sameCurvesAsThePlayer()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // A missing node binary fails the test rather than skipping it.
    QVERIFY2(!node.isEmpty(), "Node.js is needed to read the player's curves (scripts/install-deps.sh)");
    const QString script = QStringLiteral(TESRA_PLAYER_SCRIPT);

    // With "-e", process.argv[1] is the first argument after the code, which here is the player
    // script's path. Each curve is sampled at t = i/64 for i from 0 to 64, so both ends are
    // included.
    const QString sampler =
        QStringLiteral("const fs = require('fs'), vm = require('vm');"
                       "const ctx = { window: {} }; vm.createContext(ctx);"
                       "vm.runInContext(fs.readFileSync(process.argv[1], 'utf8'), ctx);"
                       "const e = ctx.window.tesra.easing, out = {};"
                       "for (const name of Object.keys(e)) {"
                       "  out[name] = []; for (let i = 0; i <= 64; ++i) out[name].push(e[name](i / 64));"
                       "}"
                       "process.stdout.write(JSON.stringify(out));");
    QProcess process;
    process.start(node, {QStringLiteral("-e"), sampler, script});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonObject samples = QJsonDocument::fromJson(process.readAllStandardOutput()).object();

    QStringList playerNames = samples.keys();
    QStringList ourNames = Easing::names();
    // The count is pinned as well as the set of names, so a curve added on both sides must also
    // update this number.
    QCOMPARE(ourNames.size(), 41);
    playerNames.sort();
    ourNames.sort();
    // Both lists are sorted before comparing, so the order in which either side lists its names
    // does not matter.
    QCOMPARE(ourNames, playerNames);

    for (const QString& name : Easing::names()) {
        const QJsonArray values = samples.value(name).toArray();
        // A name missing from the player's output gives an empty array, and the check fails here.
        QCOMPARE(values.size(), 65);
        for (int i = 0; i < values.size(); ++i) {
            double ours = 0;
            QVERIFY(Easing::value(name, i / 64.0, &ours));
            const double theirs = values.at(i).toDouble();
            // 1e-12 demands agreement to nearly full double precision. The message prints both
            // values with 17 significant digits, enough to show where they differ.
            QVERIFY2(qAbs(ours - theirs) < 1e-12,
                     qPrintable(QStringLiteral("%1(%2/64): %3 here, %4 in the player")
                                    .arg(name)
                                    .arg(i)
                                    .arg(ours, 0, 'g', 17)
                                    .arg(theirs, 0, 'g', 17)));
        }
    }
}

void TestEasing::endsAndUnknownNames()
{
    for (const QString& name : Easing::names()) {
        double start = -1, end = -1;
        QVERIFY(Easing::value(name, 0, &start));
        QVERIFY(Easing::value(name, 1, &end));
        // The ends are checked more loosely (1e-9) than the comparison with the player.
        QVERIFY2(qAbs(start) < 1e-9 && qAbs(end - 1) < 1e-9, qPrintable(name));
    }
    double result = 0;
    QVERIFY(!Easing::value(QStringLiteral("easeSidewaysQuad"), 0.5, &result));
    // An all-lower-case name is refused as well.
    QVERIFY(!Easing::value(QStringLiteral("easeinquad"), 0.5, &result));
    // An empty name is refused too, and value reports this by returning false.
    QVERIFY(!Easing::value(QString(), 0.5, &result));
}

QTEST_GUILESS_MAIN(TestEasing)
#include "tst_easing.moc"
