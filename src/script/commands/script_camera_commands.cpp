// The blocks that place a cutscene camera and then the target that it looks at.
#include "script/commands/command_table.h"
#include "script/object_catalogue.h"
#include "world/camera/script_camera.h"

namespace {

void scriptExe_makeTomCamInst(Command& command) {
    command.ctx = scriptExe_makeInstanceFromName("tomCam");
    // The camera's data is attached only if an instance was really made; the line's first word is
    // handed on with it.
    if (Instance* camera = instanceAt(command.ctx)) makeScriptCamera(camera, command.popString());
}

template <float TomCamera::*Field>
void setCameraField(Command& command) {
    // The object in context may be something other than a script camera, and then it has no
    // TomCamera to write to.
    if (!command.self->tomCamera) return command.refuse();
    command.self->tomCamera->*Field = command.popFloat();
}

void scriptExe_closeTomCamInst(Instance* camera) {
    // Only x and z are turned; the y angle stays as exported. This adds to the angles, so it must
    // run once per camera, after its rotation has been read.
    camera->angX += kExportedCameraTurn.x;
    camera->angZ += kExportedCameraTurn.z;
    camera->tocIndex = g_objTOC_resolveALIAS(camera->tocIndex);
}

void scriptExe_makeTomCamTargetInst(Command& command) {
    // Keeps hold of the camera, because the context moves on to the target below. The camera is
    // also finished here, as end_tomcamera: has no handler.
    Instance* camera = command.self;
    if (!camera->tomCamera) return command.refuse();
    scriptExe_closeTomCamInst(camera);
    command.ctx = scriptExe_makeInstanceFromName("tomCamTarget");
    camera->tomCamera->target = InstanceRef::fromSlot(command.ctx);
}

void endTarget(Command& command) {
    // Resolves the alias as endObj does, but runs no finishing script for the type.
    command.self->tocIndex = g_objTOC_resolveALIAS(command.self->tocIndex);
    clearContext(command);
}

}  // namespace

CommandTable scriptCameraCommands() {
    return {
        {"begin_tomcamera:", Needs::Nothing, atLeast(1), scriptExe_makeTomCamInst},
        {"end_tomcamera:"},
        {"tomcam_timevalue:", Needs::Instance, exactly(1), setCameraField<&TomCamera::timeValue>},
        {"tomcam_near:", Needs::Instance, atLeast(1), setCameraField<&TomCamera::nearClip>},
        {"tomcam_far:", Needs::Instance, atLeast(1), setCameraField<&TomCamera::farClip>},
        {"tomcam_fov:", Needs::Instance, atLeast(1), setCameraField<&TomCamera::fov>},
        {"tomcam_tdist:", Needs::Instance, atLeast(1), setCameraField<&TomCamera::targetDist>},
        {"begin_tomcam_target:", Needs::Instance, atLeast(1), scriptExe_makeTomCamTargetInst},
        {"end_tomcam_target:", Needs::Instance, kAnyArgs, endTarget},
    };
}
