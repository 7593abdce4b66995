#pragma once

#include <QString>
#include <QVariant>

namespace kv {

// A setting the program keeps for the user from one start to the next, in the user's settings
// (organisation and application "Korvane"): its key there and its value while none is kept.
struct KeptSetting {
    const char* Key;
    QVariant Initial;
};

// Settings > Edge weights on the main picture.
extern const KeptSetting kEdgeWeightsSetting;
// The student's name a saved practice session names, asked once.
extern const KeptSetting kStudentSetting;
// The student's course record (Task > Learn...): their walks' sessions, one a line.
extern const KeptSetting kCourseRecordSetting;
// A kept record that could not be read, set aside before a new one replaces it.
extern const KeptSetting kUnreadCourseRecordSetting;

// The setting's value as kept, or its initial value.
QVariant KeptValue(const KeptSetting& setting);
void Keep(const KeptSetting& setting, const QVariant& value);

// The student's name as kept, blanks around it removed; empty while none is kept.
QString KeptStudentName();

} // namespace kv
