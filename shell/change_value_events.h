#pragma once
// Channels of a switch and of a number (orbit trails on/off, motion speed, a panel opened or closed).
#include "shell/abstract_sender_event.h"

class ChangeBoolValueEvent : public AbstractSenderEvent<bool> {};
class ChangeFloatValueEvent : public AbstractSenderEvent<float> {};
