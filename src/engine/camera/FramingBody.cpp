/*
 * Declares the framing body's authored fields under the names content uses for them.
 */
#include "engine/camera/FramingBody.h"

namespace engine {

void FramingBody::DeclareFields(FieldList<FramingBody>& fields) {
  fields.Add("offset", &FramingBody::offset)
      .Add("binding", &FramingBody::binding)
      .Add("damping", &FramingBody::damping)
      .Add("groupFraming", &FramingBody::groupFraming);
}

}  // namespace engine
