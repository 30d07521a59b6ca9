#pragma once

/// What the source file of a platform screen includes, beside the headers of the client families that it calls.

#include "platform/ui/host/Sounds.h"
#include "platform/ui/host/Texts.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/stack/UserInterfaceSystem.h"
