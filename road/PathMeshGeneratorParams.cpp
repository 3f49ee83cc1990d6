/*
 * Describes the road mesh parameters to the serialisation layer as one table of named fields,
 * which is built once and shared by all callers.
 */
#include "road/PathMeshGeneratorParams.h"

#include "engine/serial/XmlValue.h"

namespace bd {

const RecordType<PathMeshGeneratorParams>& PathMeshGeneratorParams::Fields() {
    // As a function-local static the table is built on the first call, with thread-safe
    // initialisation, and the returned reference stays valid until program exit. A member added to
    // the class does not join the table by itself; it needs its own entry here.
    static const RecordType<PathMeshGeneratorParams> type(
        "PathMeshGeneratorParams", {
                                       BD_FIELD(PathMeshGeneratorParams, splineName),
                                       BD_FIELD(PathMeshGeneratorParams, texturePath),
                                       BD_FIELD(PathMeshGeneratorParams, width),
                                       BD_FIELD(PathMeshGeneratorParams, alphaOffset),
                                       BD_FIELD(PathMeshGeneratorParams, segmentsCount),
                                       BD_FIELD(PathMeshGeneratorParams, edgeNormalSlope),
                                       BD_FIELD(PathMeshGeneratorParams, roadStrips),
                                       BD_FIELD(PathMeshGeneratorParams, uvTileDistance),
                                       BD_FIELD(PathMeshGeneratorParams, showNormals),
                                       BD_FIELD(PathMeshGeneratorParams, color),
                                   });
    return type;
}

} // namespace bd
