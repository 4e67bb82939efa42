#pragma once

namespace engine {

class Animator;
class FieldReader;

// Reads an Animator's states, triggers and integer parameters from its layout
// fields (the form is in engine/tween/README.md), warning about unknown step
// keys and about names of states that do not exist.
void ReadAnimator(Animator& animator, const FieldReader& fields);

}  // namespace engine
