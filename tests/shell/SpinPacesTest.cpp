#include "shell/Editor.h"

#include <QTest>
#include <QToolButton>

using enum TAction;

namespace {

struct SpinPaces : Editor {
    /// Holds the Up button of a field and tells what the field shows, and the wait before the next step, after the
    /// first, second, eleventh and thirtieth step.
    static std::string hold(QDialog& dialog, const QString& buttons, const QString& field)
    {
        auto& up = control<QToolButton>(control(dialog, buttons), "BT_Up");
        auto& timer = *up.parentWidget()->findChild<QTimer*>();
        std::string trace;
        QTest::mousePress(&up, Qt::LeftButton);
        for (const int ticks : {1, 1, 9, 19}) {
            for (int tick = 0; tick < ticks; ++tick)
                QMetaObject::invokeMethod(&timer, "timeout");
            trace += textOf(dialog, field).toStdString() + '/' + std::to_string(timer.interval()) + ' ';
        }
        // Let go elsewhere, so that the release is no click.
        QTest::mouseRelease(&up, Qt::LeftButton, {}, {-5, -5});
        EXPECT_FALSE(timer.isActive());
        dialog.reject();
        return trace;
    }
};

} // namespace

TEST_F(SpinPaces, EachFieldRepeatsAtItsOwnPaceAndStopsAtItsLimit)
{
    std::string hundredBars = "5/1+5/6";
    for (int bar = 2; bar <= 100; ++bar)
        hundredBars += " | _";
    const cPartition song = scoreOf(hundredBars);
    window.PartitionPressePapiers = scoreOf("1/1");
    const struct {
        TAction action;
        const char* dialog;
        const char* buttons;
        const char* field;
        const char* trace;
    } cases[] = {
        // From bar 1 of 100: 300 ms twice, then 100 ms, 50 ms from the twelfth step, 3 bars a step from the 30th.
        {Edition_Couper, "TFMesureCouper", "MesFin", "MesFin", "2/300 3/100 12/50 33/50 "},
        {Edition_Copier, "TFMesureCopier", "MesDeb", "MesDeb", "2/300 3/100 12/50 33/50 "},
        {Mesure_RenvFin, "TFMesureRenvoiFin", "Ed_NbRenv", "Ed_NbRenv", "2/300 3/100 12/50 33/50 "},
        // The paste count keeps to one step every 130 ms.
        {Edition_Coller, "TFMesureColler", "NbPasting", "NbPasting", "2/300 3/130 12/130 31/130 "},
        // Half a tone every 130 ms after the first step, up to six tones.
        {EffetAccord_CoupVB, "TFEffetCoupVB", "CVB", "Ed_CVB", "1.5/130 2/130 6/130 6/130 "},
        {EffetNote_Appogiature, "TFEffetGraceNote", "NbFrets", "NbFrets", "6/300 7/100 16/50 24/50 "},
        {Edition_Inserer_MixTableChange, "TFChgtParam", "J_Tempo", "J_Tempo", "121/300 122/100 131/50 152/50 "},
        // A string goes up 200 ms, then 150 ms apart, and two semitones a step from the thirtieth.
        {Track_Properties, "TFPisteProprietes", "BT_C7", "NoteCorde7", "F3/300 F#3/200 D#4/150 B5/150 "},
        {Track_Properties, "TFPisteProprietes", "NbFrets", "NbFrets", "25/300 26/100 30/50 30/50 "},
        {Track_Properties, "TFPisteProprietes", "Capo", "Capo", "1/300 2/100 11/50 12/50 "},
        // The text width: 200 ms from the second step, 100 ms from the eleventh, 3 columns a step from the 30th.
        {Fichier_Export_ASCII, "TFExportASCII", "NbCol", "NbCol", "81/300 82/200 91/100 112/100 "},
    };
    for (const auto& [action, dialog, buttons, field, trace] : cases) {
        load(song);
        std::string held;
        user.expect(dialog, [&, buttons, field](QDialog& d) {
            if (action == Edition_Inserer_MixTableChange)
                click(d, "CB_Tempo");
            held = hold(d, buttons, field);
        });
        run(action);
        EXPECT_EQ(held, trace) << dialog << ' ' << field;
        EXPECT_EQ(score.Mesures[1].Signature(), (TSignature{4, 4}));
    }
}
