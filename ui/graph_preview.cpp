#include "ui/graph_preview.h"

#include "presentation/picture_description.h"
#include "presentation/picture_paint.h"
#include "presentation/picture_plan.h"
#include "presentation/window_ports.h"
#include "project/project_views.h"

#include <algorithm>
#include <utility>

namespace kv {

void GraphPreview::Draw(const CImage& settings, std::uint8_t task, const CStandartGraph& general,
    const CSharedGraph& shared, int width, int height)
{
    // The one place the editor asks the picture code for a plan: the edited graph becomes the
    // input of the private project's task, which shows its input.
    project_.TaskNumber = task;
    project_.StartTask(task, general, shared);
    CopyPictureSettings(settings, surface_);
    const std::vector<PictureStep> plan = PlanPicture(surface_, &project_, width, height);

    // The centres come from the disc layer of the same layout, planned alone.
    CImage discsOnly;
    CopyPictureSettings(settings, discsOnly);
    discsOnly.ShowVertexes = 1;
    discsOnly.ShowEdges = 0;
    discsOnly.ShowNumbers = 0;
    Centres.clear();
    for (const PictureStep& step : PlanPicture(discsOnly, &project_, width, height))
        if (step.What == PictureStep::Disc)
            Centres.emplace_back((step.X1 + step.X2) / 2, (step.Y1 + step.Y2) / 2);
    HitRadius = std::max(int(settings.VertexRadius), 6) + 2;
    Description = PictureDescription(ViewShown(&project_));

    if (Bitmap.width() != width || Bitmap.height() != height || Bitmap.format() != QImage::Format_RGB32)
        Bitmap = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    PictureSurface state { surface_.PenWidth, surface_.SurfaceFont, true };
    PaintPicture(Bitmap, surface_, plan, state);
    surface_.PenWidth = state.PenWidth;
    surface_.SurfaceFont = std::move(state.Font);
}

CImage InitialPictureSettings()
{
    COptions options;
    WindowRecorder controls;
    options.ReadFromDialog(controls);
    return options.Image;
}

} // namespace kv
