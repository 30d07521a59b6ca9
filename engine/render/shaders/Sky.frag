VARYING vec3 clearSky;
VARYING vec3 cloudAt;

void MAIN() {
    vec4 cloud = textureLod(clouds, cloudAt.xy, 0.0) * cloudAt.z;
    FRAGCOLOR = vec4(clearSky * (1.0 - cloud.a) + cloud.rgb, 1.0);
}
