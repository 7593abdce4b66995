/*
 * Reads and writes settings that outlast a run, each a key with the value given until one is
 * stored.
 */
#include "ui/kept_settings.h"

#include <QSettings>

namespace kv {

const KeptSetting kEdgeWeightsSetting { "Picture/EdgeWeights", false };
const KeptSetting kStudentSetting { "Practice/Student", QString() };
const KeptSetting kCourseRecordSetting { "Course/Record", QString() };
const KeptSetting kUnreadCourseRecordSetting { "Course/UnreadRecord", QString() };

QVariant KeptValue(const KeptSetting& setting)
{
    // Keep() must open the store under these same two names, or its values would not be found
    // here.
    const QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    return settings.value(QLatin1String(setting.Key), setting.Initial);
}

void Keep(const KeptSetting& setting, const QVariant& value)
{
    QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    settings.setValue(QLatin1String(setting.Key), value);
}

QString KeptStudentName()
{
    // A name of spaces alone comes back empty.
    return KeptValue(kStudentSetting).toString().trimmed();
}

} // namespace kv
