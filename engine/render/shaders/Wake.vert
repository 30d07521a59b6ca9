VARYING vec2 foamAt;
VARYING vec3 ribbon;

void MAIN() {
    foamAt = VERTEX.xz * foam.z + foam.xy;
    ribbon = vec3(NORMAL.xy, COLOR.a);
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
